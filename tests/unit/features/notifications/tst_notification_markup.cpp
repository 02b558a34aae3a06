/*
 * Checks that notificationBodyText() turns plain text into a body in which a notification server
 * finds no tags or entities. The data function supplies text and expected body row by row, and the
 * test compares the two with no other state.
 */
#include "features/notifications/data/notification_markup.h"

#include <QTest>

class TestNotificationMarkup : public QObject
{
    Q_OBJECT

private slots:
    // Just &, < and > change. Quotes, line breaks and non-Latin letters come through as they were.
    void escapesWhatTheServerReadsAsMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("body");
        QTest::newRow("plain") << QStringLiteral("Старт через 10 мин.") << QStringLiteral("Старт через 10 мин.");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("ampersand") << QStringLiteral("R&D") << QStringLiteral("R&amp;D");
        // Text is not searched for ready-made entities: the & of "&amp;" is escaped again, so the
        // reader sees the five characters that were typed.
        QTest::newRow("entity stays as written") << QStringLiteral("&amp;") << QStringLiteral("&amp;amp;");
        // The & in the resulting "&lt;" must not be escaped a second time, which would give
        // "&amp;lt;".
        QTest::newRow("bold") << QStringLiteral("<b>x</b>") << QStringLiteral("&lt;b&gt;x&lt;/b&gt;");
        QTest::newRow("link") << QStringLiteral("<a href=\"https://example.org\">y</a>")
                              << QStringLiteral("&lt;a href=\"https://example.org\"&gt;y&lt;/a&gt;");
        QTest::newRow("image") << QStringLiteral("<img src=\"file:///etc/passwd\"/>")
                               << QStringLiteral("&lt;img src=\"file:///etc/passwd\"/&gt;");
        QTest::newRow("quotes, semicolons, shell") << QStringLiteral("\"a\" 'b'; $(id) `id`\nc")
                                                   << QStringLiteral("\"a\" 'b'; $(id) `id`\nc");
        QTest::newRow("cyrillic and marks") << QStringLiteral("Союз «Прогресс» — теперь")
                                            << QStringLiteral("Союз «Прогресс» — теперь");
    }

    void escapesWhatTheServerReadsAsMarkup()
    {
        QFETCH(QString, text);
        QFETCH(QString, body);
        QCOMPARE(notificationBodyText(text), body);
    }
};

// The function under test works on strings alone, so no application object is created.
QTEST_APPLESS_MAIN(TestNotificationMarkup)
#include "tst_notification_markup.moc"
