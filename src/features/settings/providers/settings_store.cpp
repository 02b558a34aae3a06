#include "features/settings/providers/settings_store.h"

#include <limits>

namespace {
SettingsState _stored(const PrefsStore &prefs)
{
    SettingsState state;
    state.themeMode = SettingsState::themeModeFromName(prefs.getString(SettingsKeys::theme).value_or(QString()));
    state.notificationsEnabled = prefs.getBool(SettingsKeys::notifications).value_or(state.notificationsEnabled);
    const qint64 minutes = prefs.getInt(SettingsKeys::leadMinutes).value_or(state.leadMinutes);
    // Only what the setter could have written counts; anything wider is not ours.
    if (minutes >= std::numeric_limits<int>::min() && minutes <= std::numeric_limits<int>::max())
        state.leadMinutes = int(minutes);
    state.useUtc = prefs.getBool(SettingsKeys::useUtc).value_or(state.useUtc);
    return state;
}
} // namespace

SettingsStore::SettingsStore(PrefsStore *prefs, QObject *parent)
    : WatchTracker(parent)
    , m_prefs(prefs)
    , m_value(_stored(*prefs))
{
}

void SettingsStore::replace(const SettingsState &next)
{
    const SettingsState previous = std::exchange(m_value, next);
    if (previous.themeMode != next.themeMode)
        emit themeModeChanged();
    if (previous.notificationsEnabled != next.notificationsEnabled)
        emit notificationsEnabledChanged();
    if (previous.leadMinutes != next.leadMinutes)
        emit leadMinutesChanged();
    if (previous.useUtc != next.useUtc)
        emit useUtcChanged();
    if (!(previous == next))
        emit valueChanged();
    emit changed();
    emit valueReplaced(previous, next);
}

QFuture<void> SettingsStore::setThemeMode(SettingsState::ThemeMode mode)
{
    replace(m_value.copyWith({.themeMode = mode}));
    return m_prefs->setString(SettingsKeys::theme, SettingsState::themeModeName(mode));
}

QFuture<void> SettingsStore::setUseUtc(bool value)
{
    replace(m_value.copyWith({.useUtc = value}));
    return m_prefs->setBool(SettingsKeys::useUtc, value);
}

QFuture<void> SettingsStore::setNotificationsEnabled(bool value)
{
    replace(m_value.copyWith({.notificationsEnabled = value}));
    return m_prefs->setBool(SettingsKeys::notifications, value);
}

QFuture<void> SettingsStore::setLeadMinutes(int minutes)
{
    replace(m_value.copyWith({.leadMinutes = minutes}));
    return m_prefs->setInt(SettingsKeys::leadMinutes, minutes);
}
