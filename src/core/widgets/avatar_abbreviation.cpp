#include "core/widgets/avatar_abbreviation.h"

QString avatarAbbreviation(const QString &abbreviation)
{
    constexpr int kMaxCharacters = 4;
    return abbreviation.size() > kMaxCharacters ? abbreviation.left(kMaxCharacters) : abbreviation;
}
