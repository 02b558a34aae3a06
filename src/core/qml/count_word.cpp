#include "core/qml/count_word.h"

#include "core/utils/plural.h"

void CountWord::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    emit wordChanged();
}

void CountWord::setOne(const QString &one)
{
    if (m_one == one)
        return;
    m_one = one;
    emit wordChanged();
}

void CountWord::setFew(const QString &few)
{
    if (m_few == few)
        return;
    m_few = few;
    emit wordChanged();
}

void CountWord::setMany(const QString &many)
{
    if (m_many == many)
        return;
    m_many = many;
    emit wordChanged();
}

QString CountWord::word() const
{
    return plural(m_count, m_one, m_few, m_many);
}
