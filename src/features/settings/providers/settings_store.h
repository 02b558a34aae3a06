#pragma once

#include "core/network/network_providers.h"
#include "core/state/provider_scope.h"
#include "core/state/watch_tracker.h"
#include "features/settings/data/settings_state.h"

#include <QFuture>

// The settings store: holds the current SettingsState, built once from the preferences store,
// and changes it only through the four setters. Each setter replaces the value first (watchers
// see it at once) and then writes its one key; the returned future completes with the write.
class SettingsStore : public WatchTracker
{
    Q_OBJECT
    Q_PROPERTY(SettingsState value READ value NOTIFY valueChanged)
    Q_PROPERTY(SettingsState::ThemeMode themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(bool notificationsEnabled READ notificationsEnabled NOTIFY notificationsEnabledChanged)
    Q_PROPERTY(int leadMinutes READ leadMinutes NOTIFY leadMinutesChanged)
    Q_PROPERTY(bool useUtc READ useUtc NOTIFY useUtcChanged)
public:
    explicit SettingsStore(PrefsStore *prefs, QObject *parent = nullptr);

    const SettingsState &value() const { return m_value; }
    SettingsState::ThemeMode themeMode() const { return m_value.themeMode; }
    bool notificationsEnabled() const { return m_value.notificationsEnabled; }
    int leadMinutes() const { return m_value.leadMinutes; }
    bool useUtc() const { return m_value.useUtc; }

    // The theme rule for QML, which passes the mode and the desktop's look so that its
    // binding follows both.
    Q_INVOKABLE bool showsDark(SettingsState::ThemeMode mode, bool desktopDark) const
    {
        return SettingsState::showsDark(mode, desktopDark);
    }

    Q_INVOKABLE QFuture<void> setThemeMode(SettingsState::ThemeMode mode);
    Q_INVOKABLE QFuture<void> setUseUtc(bool value);
    Q_INVOKABLE QFuture<void> setNotificationsEnabled(bool value);
    Q_INVOKABLE QFuture<void> setLeadMinutes(int minutes);

signals:
    void valueChanged();
    void themeModeChanged();
    void notificationsEnabledChanged();
    void leadMinutesChanged();
    void useUtcChanged();
    // Every replacement of the value, with the value it replaced (after `changed`).
    void valueReplaced(const SettingsState &previous, const SettingsState &next);

private:
    void replace(const SettingsState &next);

    PrefsStore *const m_prefs;
    SettingsState m_value;
};

inline const Provider<SettingsStore> settingsProvider{"settingsProvider", [](ProviderScope &scope) {
    return new SettingsStore(scope.read(prefsProvider));
}};
