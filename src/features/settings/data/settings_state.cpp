#include "features/settings/data/settings_state.h"

SettingsState SettingsState::copyWith(const Changes &changes) const
{
    SettingsState next = *this;
    next.themeMode = changes.themeMode.value_or(themeMode);
    next.notificationsEnabled = changes.notificationsEnabled.value_or(notificationsEnabled);
    next.leadMinutes = changes.leadMinutes.value_or(leadMinutes);
    next.useUtc = changes.useUtc.value_or(useUtc);
    return next;
}

QString SettingsState::themeModeName(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::Light: return QStringLiteral("light");
    case ThemeMode::Dark: return QStringLiteral("dark");
    case ThemeMode::System: break;
    }
    return QStringLiteral("system");
}

SettingsState::ThemeMode SettingsState::themeModeFromName(const QString &name)
{
    for (ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        if (name == themeModeName(mode))
            return mode;
    }
    return ThemeMode::System;
}

bool SettingsState::showsDark(ThemeMode mode, bool desktopDark)
{
    return mode == ThemeMode::Dark || (mode == ThemeMode::System && desktopDark);
}
