#include "core/qml/time_texts.h"

#include "core/utils/dates.h"

void TimeTexts::setInstant(const QVariant &instant)
{
    m_instantValue = instant;
    m_instant = instant.metaType() == QMetaType::fromType<QDateTime>() ? instant.toDateTime() : QDateTime();
    emit instantChanged();
    emit datesChanged();
    emit liveChanged();
}

void TimeTexts::setUseUtc(bool useUtc)
{
    if (m_useUtc == useUtc)
        return;
    m_useUtc = useUtc;
    emit datesChanged();
}

void TimeTexts::setNow(const QDateTime &now)
{
    if (m_now == now)
        return;
    m_now = now;
    emit liveChanged();
}

QString TimeTexts::date() const
{
    return m_instant.isValid() ? Dates::date(m_instant, m_useUtc) : QString();
}

QString TimeTexts::dateTimeLine() const
{
    return m_instant.isValid() ? Dates::dateTimeLine(m_instant, m_useUtc) : QString();
}

QString TimeTexts::fullDate() const
{
    return m_instant.isValid() ? Dates::full(m_instant, m_useUtc) : QString();
}

QString TimeTexts::relative() const
{
    return m_instant.isValid() && m_now.isValid() ? Dates::relative(m_instant, m_now) : QString();
}

QString TimeTexts::countdown() const
{
    return m_instant.isValid() && m_now.isValid() ? Dates::countdown(m_instant, m_now) : QString();
}
