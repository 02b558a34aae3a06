#include "core/widgets/avatar_letters.h"

#include "core/widgets/avatar_abbreviation.h"

void AvatarLetters::setAbbreviation(const QString &abbreviation)
{
    if (m_abbreviation == abbreviation)
        return;
    m_abbreviation = abbreviation;
    emit textChanged();
}

QString AvatarLetters::text() const
{
    return avatarAbbreviation(m_abbreviation);
}
