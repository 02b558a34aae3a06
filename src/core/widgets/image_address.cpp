#include "core/widgets/image_address.h"

#include "core/widgets/image_url_policy.h"

void ImageAddress::setAddress(const QString &address)
{
    if (m_address == address)
        return;
    m_address = address;
    emit addressChanged();
}

bool ImageAddress::loadable() const
{
    return isLoadableImageUrl(m_address);
}
