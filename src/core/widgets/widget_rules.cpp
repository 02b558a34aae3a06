#include "core/widgets/widget_rules.h"

#include "core/widgets/avatar_abbreviation.h"
#include "core/widgets/image_url_policy.h"

bool WidgetRules::isLoadableImageUrl(const QString &address) const
{
    return ::isLoadableImageUrl(address);
}

QString WidgetRules::avatarAbbreviation(const QString &abbreviation) const
{
    return ::avatarAbbreviation(abbreviation);
}
