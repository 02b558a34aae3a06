#include "core/widgets/widget_rules.h"

#include "core/widgets/avatar_abbreviation.h"
#include "core/widgets/image_url_policy.h"

#include <algorithm>

bool WidgetRules::isLoadableImageUrl(const QString &address) const
{
    return ::isLoadableImageUrl(address);
}

QString WidgetRules::avatarAbbreviation(const QString &abbreviation) const
{
    return ::avatarAbbreviation(abbreviation);
}

qreal WidgetRules::columnWidth(qreal windowWidth)
{
    constexpr qreal narrowestWide = 720;
    constexpr qreal widestColumn = 560;
    return windowWidth > narrowestWide ? std::min(windowWidth, widestColumn) : windowWidth;
}
