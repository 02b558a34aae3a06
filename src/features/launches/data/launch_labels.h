#pragma once

#include "features/launches/data/launch_status.h"

#include <QString>

#include <optional>

// The Russian vocabulary of launches. Every lookup compares the whole text exactly, case included.

// The status kind of a service status abbreviation ("Go", "TBD", …); Unknown for any other.
LaunchStatusKind launchStatusKindOf(const QString &abbrev);
// The Russian name of a known status kind; empty for Unknown, whose name comes from the service.
QString launchStatusName(LaunchStatusKind kind);

// «Связь» for "Communications"; an unknown type unchanged.
QString missionTypeLabel(const QString &type);
// «Старт» for "Liftoff"; otherwise the description when it is not empty, else the abbreviation.
QString timelineLabel(const QString &abbrev, const QString &description);
// «Низкая околоземная орбита» for "LEO"; otherwise the name, the abbreviation, or
// "Орбита не указана".
QString orbitLabel(const std::optional<QString> &abbrev, const std::optional<QString> &name);

// The Russian name of a country by its two-letter code; the service's name for any other.
QString countryLabel(const QString &alpha2Code, const QString &name);
// «SpaceX», «Роскосмос»: a known short name, else an abbreviation of up to 12 characters,
// else the full name.
QString agencyShortName(const QString &abbrev, const QString &name);
// The Russian name of a known agency; the service's name for any other.
QString agencyDisplayName(const QString &abbrev, const QString &name);
// «Частная космическая компания» for "Commercial"; an unknown type unchanged.
QString agencyTypeLabel(const QString &type);
