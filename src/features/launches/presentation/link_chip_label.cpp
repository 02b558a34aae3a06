#include "features/launches/presentation/link_chip_label.h"

#include "features/launches/presentation/link_chip_text.h"

void LinkChipLabel::setUrl(const QString &url)
{
    if (m_url == url)
        return;
    m_url = url;
    emit textChanged();
}

void LinkChipLabel::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit textChanged();
}

QString LinkChipLabel::text() const
{
    return linkChipText(m_url, m_label);
}
