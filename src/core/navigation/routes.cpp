#include "core/navigation/routes.h"

#include <QStringList>
#include <QUrl>

namespace {
const char *const branchRoots[Routes::branchCount] = {"/launches", "/subscriptions", "/search", "/library",
                                                      "/profile"};

// Ids come from the launch service; escaping keeps one id one path segment,
// whatever characters it holds.
QString encodeId(const QString &id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString decodeId(const QString &segment)
{
    return QUrl::fromPercentEncoding(segment.toLatin1());
}
} // namespace

namespace Routes {

QString branchRoot(int branch)
{
    return branch >= 0 && branch < branchCount ? QString::fromLatin1(branchRoots[branch]) : QString();
}

QString launch(const QString &id)
{
    return QStringLiteral("/launches/") + encodeId(id);
}

QString webcast(const QString &id)
{
    return launch(id) + QStringLiteral("/webcast");
}

Match match(const QString &path)
{
    for (int i = 0; i < branchCount; ++i) {
        if (path == QLatin1String(branchRoots[i]))
            return {Match::Branch, i, {}};
    }
    const QStringList parts = path.split(QLatin1Char('/'));
    // "/launches/:id" splits into "", "launches", id (and "webcast").
    if (parts.size() < 3 || !parts[0].isEmpty() || parts[1] != QLatin1String("launches") || parts[2].isEmpty())
        return {};
    const QString id = decodeId(parts[2]);
    if (parts.size() == 3)
        return {Match::LaunchDetail, -1, id};
    if (parts.size() == 4 && parts[3] == QLatin1String("webcast"))
        return {Match::Webcast, -1, id};
    return {};
}

} // namespace Routes
