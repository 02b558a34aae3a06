#include "core/desktop/desktop.h"
#include "core/desktop/open_external.h"

#include <QList>
#include <QTest>
#include <QUrl>

Q_DECLARE_METATYPE(OpenOutcome)

class TestOpenExternal : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("openerSucceeds");
        QTest::addColumn<OpenOutcome>("outcome");

        QTest::newRow("https page") << "https://www.spacex.com/launches/sl-6-99" << true << OpenOutcome::Opened;
        QTest::newRow("http page") << "http://example.org/a?b=1#c" << true << OpenOutcome::Opened;
        QTest::newRow("scheme in capitals") << "HTTPS://EXAMPLE.ORG/" << true << OpenOutcome::Opened;
        QTest::newRow("desktop cannot open") << "https://example.org/" << false << OpenOutcome::Failed;
        // Addresses from service data that must never reach the desktop.
        QTest::newRow("local file") << "file:///etc/passwd" << true << OpenOutcome::Refused;
        QTest::newRow("script") << "javascript:alert(1)" << true << OpenOutcome::Refused;
        QTest::newRow("custom handler") << "steam://run/440" << true << OpenOutcome::Refused;
        QTest::newRow("mail") << "mailto:someone@example.org" << true << OpenOutcome::Refused;
        QTest::newRow("other network scheme") << "ftp://example.org/file" << true << OpenOutcome::Refused;
        QTest::newRow("data") << "data:text/html,%3Cb%3Ex" << true << OpenOutcome::Refused;
        QTest::newRow("data with raw markup") << "data:text/html,<b>x</b>" << true << OpenOutcome::Unparsable;
        // Nothing to open.
        QTest::newRow("empty") << "" << true << OpenOutcome::Unparsable;
        QTest::newRow("relative path") << "/launch/sl-6-99" << true << OpenOutcome::Refused;
        QTest::newRow("web scheme without host") << "https:///path" << true << OpenOutcome::Refused;
        QTest::newRow("unparsable") << "http://[::1" << true << OpenOutcome::Unparsable;
        QTest::newRow("words") << "see the website" << true << OpenOutcome::Unparsable;
    }

    void outcomes()
    {
        QFETCH(QString, url);
        QFETCH(bool, openerSucceeds);
        QFETCH(OpenOutcome, outcome);

        QList<QUrl> handed;
        const auto opener = [&](const QUrl &address) {
            handed.append(address);
            return openerSucceeds;
        };
        QCOMPARE(openExternal(url, opener), outcome);
        // Only web addresses are ever handed over, once.
        QCOMPARE(handed.size(), outcome == OpenOutcome::Opened || outcome == OpenOutcome::Failed ? 1 : 0);
    }

    void handsOverTheAddressAsWritten()
    {
        const QString url = QStringLiteral(
            "https://example.org/LaunchForecasts/Falcon%209%20Starlink%206-99%20L-2.pdf?x=%2F");
        QUrl handed;
        openExternal(url, [&](const QUrl &address) {
            handed = address;
            return true;
        });
        QCOMPARE(handed.toString(QUrl::FullyEncoded), url);
    }

    void qmlSingletonUsesTheInjectedOpener()
    {
        QStringList handed;
        Desktop::setOpener([&](const QUrl &address) {
            handed.append(address.toString());
            return false;
        });
        Desktop desktop;
        QCOMPARE(desktop.openExternal(QStringLiteral("https://example.org/")), Desktop::Failed);
        QCOMPARE(desktop.openExternal(QStringLiteral("file:///tmp/x")), Desktop::Refused);
        QCOMPARE(handed, QStringList{QStringLiteral("https://example.org/")});
        Desktop::setOpener({});
    }
};

QTEST_GUILESS_MAIN(TestOpenExternal)
#include "tst_open_external.moc"
