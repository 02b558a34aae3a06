#include "app/window_size.h"

#include <QTest>

class TestWindowSize : public QObject {
    Q_OBJECT
private slots:
    void sizeToOpen_data()
    {
        QTest::addColumn<QString>("stored"); // a null string: nothing stored, or another type
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");
        const QSize laptop(1366, 728);
        QTest::newRow("first start on a laptop") << QString() << laptop << QSize(460, 700);
        QTest::newRow("first start on a short screen") << QString() << QSize(1024, 600) << QSize(460, 600);
        QTest::newRow("first start on a tiny screen") << QString() << QSize(300, 400) << QSize(320, 480);
        QTest::newRow("screen unknown") << QString() << QSize() << QSize(460, 700);
        QTest::newRow("stored") << "900x640" << laptop << QSize(900, 640);
        QTest::newRow("stored, larger than this screen") << "1920x1080" << laptop << QSize(1366, 728);
        QTest::newRow("stored, below the smallest") << "200x300" << laptop << QSize(320, 480);
        QTest::newRow("negative") << "-400x700" << laptop << QSize(460, 700);
        QTest::newRow("zero") << "0x700" << laptop << QSize(460, 700);
        QTest::newRow("huge") << "99999x99999" << laptop << QSize(460, 700);
        QTest::newRow("beyond any screen") << "20000x700" << laptop << QSize(460, 700);
        QTest::newRow("overflowing") << "4294967297x700" << laptop << QSize(460, 700);
        QTest::newRow("not a number") << "widexhigh" << laptop << QSize(460, 700);
        QTest::newRow("one side") << "800x" << laptop << QSize(460, 700);
        QTest::newRow("extra text") << "800x600 maximised" << laptop << QSize(460, 700);
        QTest::newRow("other separator") << "800*600" << laptop << QSize(460, 700);
        QTest::newRow("empty") << "" << laptop << QSize(460, 700);
    }

    void sizeToOpen()
    {
        QFETCH(QString, stored);
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        QCOMPARE(windowSizeToOpen(stored.isNull() ? std::nullopt : std::optional(stored), available), expected);
    }

    void storedTextReadsBack()
    {
        QCOMPARE(windowSizeText(QSize(812, 604)), QStringLiteral("812x604"));
        QCOMPARE(windowSizeToOpen(windowSizeText(QSize(812, 604)), QSize(1366, 728)), QSize(812, 604));
    }
};

QTEST_GUILESS_MAIN(TestWindowSize)
#include "tst_window_size.moc"
