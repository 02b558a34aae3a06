#include "app/russian_locale.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

class TestRussianLocale : public QObject {
    Q_OBJECT
private slots:
    void russianWhateverTheSystemLanguage()
    {
        qputenv("LANG", "en_US.UTF-8"); // as on an English desktop
        installRussianLocale(*QCoreApplication::instance());
        QCOMPARE(QLocale().language(), QLocale::Russian);
        QCOMPARE(QLocale().toString(QDate(2025, 7, 5), "d MMMM"), QString("5 июля"));
        // A text of the toolkit's own built-in dialogs.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Отмена"));
    }
};

QTEST_GUILESS_MAIN(TestRussianLocale)
#include "tst_russian_locale.moc"
