#include "core/theme/app_fonts.h"

#include <QFontDatabase>
#include <QStringList>

bool loadAppFonts()
{
    static const QStringList files = {
        QStringLiteral(":/Lumavere/resources/fonts/Manrope-Regular.ttf"),
        QStringLiteral(":/Lumavere/resources/fonts/Manrope-Medium.ttf"),
        QStringLiteral(":/Lumavere/resources/fonts/Manrope-SemiBold.ttf"),
        QStringLiteral(":/Lumavere/resources/fonts/Manrope-Bold.ttf"),
        QStringLiteral(":/Lumavere/resources/fonts/Manrope-ExtraBold.ttf"),
        QStringLiteral(":/Lumavere/resources/fonts/MaterialIcons-Regular.ttf"),
        QStringLiteral(":/Lumavere/resources/fonts/MaterialIconsOutlined-Regular.woff2"),
        QStringLiteral(":/Lumavere/resources/fonts/MaterialIconsRound-Regular.woff2"),
    };
    bool allLoaded = true;
    for (const QString &file : files) {
        if (QFontDatabase::addApplicationFont(file) < 0)
            allLoaded = false;
    }
    return allLoaded;
}
