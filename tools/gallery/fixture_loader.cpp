#include "fixture_loader.h"

#include <QFile>
#include <QJsonDocument>

FixtureLoader::FixtureLoader(QString fixturesDir, QObject *parent)
    : QObject(parent)
    , m_dir(std::move(fixturesDir))
{
}

QVariant FixtureLoader::json(const QString &path) const
{
    QFile file(m_dir + QLatin1Char('/') + path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("fixture not found: %s", qPrintable(file.fileName()));
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).toVariant();
}
