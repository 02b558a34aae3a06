#include "features/profile/presentation/profile_screen.h"

#include "build_settings.h"
#include "features/profile/data/profile_texts.h"

#include <QVariantMap>

QString ProfileScreen::versionLine() const
{
    return ::versionLine(QString::fromUtf8(BuildSettings::version));
}

QString ProfileScreen::launchServiceInfoUrl() const
{
    return QString::fromUtf8(BuildSettings::launchServiceInfoUrl);
}

QString ProfileScreen::newsServiceInfoUrl() const
{
    return QString::fromUtf8(BuildSettings::newsServiceInfoUrl);
}

QVariantList ProfileScreen::leadChoices() const
{
    QVariantList choices;
    for (const int minutes : {5, 10, 30, 60})
        choices.append(QVariantMap{{QStringLiteral("minutes"), minutes},
                                   {QStringLiteral("label"), leadTimeLabel(minutes)}});
    return choices;
}
