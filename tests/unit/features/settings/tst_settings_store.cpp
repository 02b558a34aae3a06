/*
 * Checks how SettingsStore reads its state from a PrefsStore and writes changes back, using a real
 * SQLite file in a temporary directory. Tests put entries into the store first, build a
 * SettingsStore over it and compare the resulting state, or call setters and look at the stored
 * keys. Entries that are missing, of another type or not understood give the default. Setters
 * return a future for the write, and the tests wait for it before they look at the stored entries.
 */
#include "core/storage/prefs_store.h"
#include "features/settings/providers/settings_store.h"

#include "future_results.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using ThemeMode = SettingsState::ThemeMode;

class TestSettingsStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Opens the same path on every call, so a test can close the store and open it again to see
    // what reached the file.
    std::unique_ptr<PrefsStore> openPrefs()
    {
        QString error;
        auto prefs = PrefsStore::open(m_dir.filePath(QStringLiteral("prefs.sqlite3")), &error);
        // Ends the whole run, since callers use the pointer without checking it.
        if (!prefs)
            qFatal("cannot open the store: %s", qPrintable(error));
        return prefs;
    }

private slots:
    // Qt Test calls this after every test function and every data row, so no row sees entries left
    // by another. The stores are locals of the test and are closed by then.
    void cleanup() { QFile::remove(m_dir.filePath(QStringLiteral("prefs.sqlite3"))); }

    void firstStartGivesTheDefaults()
    {
        auto prefs = openPrefs();
        // Declared after prefs and so destroyed before it, which keeps the raw pointer valid for
        // as long as settings exists.
        SettingsStore settings(prefs.get());
        QCOMPARE(settings.value(), SettingsState{});
        QCOMPARE(settings.themeMode(), ThemeMode::System);
        QVERIFY(settings.notificationsEnabled());
        QCOMPARE(settings.leadMinutes(), 10);
        QVERIFY(!settings.useUtc());
    }

    void themeNameMustMatchExactly_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<ThemeMode>("mode");
        QTest::newRow("dark") << QStringLiteral("dark") << ThemeMode::Dark;
        QTest::newRow("light") << QStringLiteral("light") << ThemeMode::Light;
        QTest::newRow("system") << QStringLiteral("system") << ThemeMode::System;
        // From here on no row is an exact match: case is not folded and spaces are not trimmed, so
        // the mode falls back to System.
        QTest::newRow("capitals") << QStringLiteral("DARK") << ThemeMode::System;
        QTest::newRow("capitalised") << QStringLiteral("Light") << ThemeMode::System;
        QTest::newRow("padded") << QStringLiteral(" dark") << ThemeMode::System;
        QTest::newRow("other word") << QStringLiteral("sepia") << ThemeMode::System;
        QTest::newRow("empty") << QString() << ThemeMode::System;
    }

    void themeNameMustMatchExactly()
    {
        QFETCH(QString, stored);
        QFETCH(ThemeMode, mode);
        auto prefs = openPrefs();
        awaitDone(prefs->setString(SettingsKeys::theme, stored));
        QCOMPARE(SettingsStore(prefs.get()).themeMode(), mode);
    }

    void theWindowIsDarkInTheDarkModeOrOnADarkDesktop_data()
    {
        QTest::addColumn<ThemeMode>("mode");
        QTest::addColumn<bool>("desktopDark");
        QTest::addColumn<bool>("dark");
        QTest::newRow("system, light desktop") << ThemeMode::System << false << false;
        QTest::newRow("system, dark desktop") << ThemeMode::System << true << true;
        // The desktop decides only in the System mode; an explicit Light or Dark overrules it.
        QTest::newRow("light, dark desktop") << ThemeMode::Light << true << false;
        QTest::newRow("dark, light desktop") << ThemeMode::Dark << false << true;
    }

    void theWindowIsDarkInTheDarkModeOrOnADarkDesktop()
    {
        QFETCH(ThemeMode, mode);
        QFETCH(bool, desktopDark);
        QFETCH(bool, dark);
        QCOMPARE(SettingsState::showsDark(mode, desktopDark), dark);
    }

    void entriesOfAnotherTypeAreAbsent()
    {
        auto prefs = openPrefs();
        // Text "30" is not read as a number, nor the integer 0 as false. Were they converted, the
        // state would hold 30 and false in place of the defaults 10 and true.
        awaitDone(prefs->setString(SettingsKeys::leadMinutes, QStringLiteral("30")));
        awaitDone(prefs->setInt(SettingsKeys::notifications, 0));
        QCOMPARE(SettingsStore(prefs.get()).value(), SettingsState{});
    }

    void settersReplaceTheValueThenWriteTheirKey()
    {
        auto prefs = openPrefs();
        SettingsStore settings(prefs.get());
        int leadSeenByWatcher = 0;
        // Reads the value from inside the signal, which shows that the new state is in place
        // before watchers are told.
        connect(&settings, &SettingsStore::changed, this, [&] { leadSeenByWatcher = settings.leadMinutes(); });
        QFuture<void> write = settings.setLeadMinutes(45);
        // Compared before the write is awaited: the signal comes during the setter call itself and
        // does not depend on the write.
        QCOMPARE(leadSeenByWatcher, 45);
        awaitDone(write);
        awaitDone(settings.setThemeMode(ThemeMode::Dark));
        awaitDone(settings.setNotificationsEnabled(false));
        awaitDone(settings.setUseUtc(true));
        prefs->flush();

        // Closes the first store before the file is opened again, so the values below come from
        // the file and not from its memory.
        prefs.reset();
        prefs = openPrefs();
        QCOMPARE(prefs->getString(SettingsKeys::theme), std::optional<QString>(QStringLiteral("dark")));
        QCOMPARE(prefs->getInt(SettingsKeys::leadMinutes), std::optional<qint64>(45));
        SettingsState expected;
        expected.themeMode = ThemeMode::Dark;
        expected.notificationsEnabled = false;
        expected.leadMinutes = 45;
        expected.useUtc = true;
        QCOMPARE(SettingsStore(prefs.get()).value(), expected);
    }

    void aSetterTouchesOnlyItsOwnKey()
    {
        auto prefs = openPrefs();
        SettingsStore settings(prefs.get());
        awaitDone(settings.setUseUtc(true));
        // The exact list shows that the untouched settings are not written out with their
        // defaults.
        QCOMPARE(prefs->keys(), QStringList{SettingsKeys::useUtc});
    }

    void settingTheSameValueStillReplacesAndWrites()
    {
        auto prefs = openPrefs();
        awaitDone(prefs->setBool(SettingsKeys::useUtc, true));
        SettingsStore settings(prefs.get());
        QSignalSpy replaced(&settings, &SettingsStore::valueReplaced);
        // Takes the entry away behind the back of settings, which was built while it was true. A
        // setter that skipped equal values would leave the key missing, and the last check would
        // fail.
        awaitDone(prefs->remove(SettingsKeys::useUtc));
        awaitDone(settings.setUseUtc(true));
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(prefs->getBool(SettingsKeys::useUtc), std::optional<bool>(true));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
