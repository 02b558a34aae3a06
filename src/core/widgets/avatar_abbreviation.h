#pragma once

#include <QString>

// The text of an agency avatar without a logo: at most the first four characters.
QString avatarAbbreviation(const QString &abbreviation);
