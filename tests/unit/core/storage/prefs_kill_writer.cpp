// Writes numbered entries to the preferences store at argv[1] for ever, printing the
// number of each entry once its write is committed. The durability test kills it.
#include "core/storage/prefs_store.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QString error;
    auto store = PrefsStore::open(QString::fromLocal8Bit(argv[1]), &error);
    if (!store) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QString padding(2000, QLatin1Char('x'));
    for (qint64 i = 0;; ++i) {
        store->setInt(QStringLiteral("n%1").arg(i), i);
        store->setString(QStringLiteral("s%1").arg(i), QString::number(i) + padding).waitForFinished();
        std::printf("%lld\n", static_cast<long long>(i));
        std::fflush(stdout);
    }
}
