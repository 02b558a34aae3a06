#include "features/launches/providers/provider_filter.h"

void ProviderFilter::setValue(const std::optional<QString> &abbrev)
{
    if (abbrev == m_value)
        return;
    m_value = abbrev;
    emit changed();
}

void ProviderFilter::setVariantValue(const QVariant &abbrev)
{
    setValue(abbrev.isNull() ? std::nullopt : std::optional<QString>(abbrev.toString()));
}
