#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

// The four user settings, as one immutable value.
class SettingsState
{
    Q_GADGET
    Q_PROPERTY(ThemeMode themeMode MEMBER themeMode)
    Q_PROPERTY(bool notificationsEnabled MEMBER notificationsEnabled)
    Q_PROPERTY(int leadMinutes MEMBER leadMinutes)
    Q_PROPERTY(bool useUtc MEMBER useUtc)
public:
    enum class ThemeMode { System, Light, Dark };
    Q_ENUM(ThemeMode)

    // The fields a copyWith replaces; the others keep their value.
    struct Changes
    {
        std::optional<ThemeMode> themeMode = std::nullopt;
        std::optional<bool> notificationsEnabled = std::nullopt;
        std::optional<int> leadMinutes = std::nullopt;
        std::optional<bool> useUtc = std::nullopt;
    };

    ThemeMode themeMode = ThemeMode::System;
    bool notificationsEnabled = true;
    int leadMinutes = 10;
    bool useUtc = false;

    SettingsState copyWith(const Changes &changes) const;

    // "system", "light" or "dark".
    static QString themeModeName(ThemeMode mode);
    // Exactly one of the three names, letter case included; anything else is the system mode.
    static ThemeMode themeModeFromName(const QString &name);
    // Whether the window is dark: the dark mode, or the system mode on a dark desktop.
    static bool showsDark(ThemeMode mode, bool desktopDark);

    bool operator==(const SettingsState &) const = default;
};

Q_DECLARE_METATYPE(SettingsState)

// Where each setting lives in the preferences store.
namespace SettingsKeys {
inline const QString theme = QStringLiteral("settings.theme");
inline const QString notifications = QStringLiteral("settings.notifications");
inline const QString leadMinutes = QStringLiteral("settings.leadMinutes");
inline const QString useUtc = QStringLiteral("settings.useUtc");
} // namespace SettingsKeys
