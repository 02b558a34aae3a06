#include "features/search/presentation/search_query.h"

SearchQuery::SearchQuery(QObject *parent) : QObject(parent)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceDelayMs);
    connect(&m_debounce, &QTimer::timeout, this, [this] {
        emit pendingChanged();
        commit(m_text);
    });
}

QStringList SearchQuery::suggestions()
{
    return {QStringLiteral("Starship"), QStringLiteral("Falcon 9"), QStringLiteral("Artemis"),
            QStringLiteral("Soyuz"),    QStringLiteral("Ariane 6"), QStringLiteral("Electron"),
            QStringLiteral("Starlink"), QStringLiteral("ISS")};
}

void SearchQuery::edit(const QString &text)
{
    setText(text);
    setHighlighted(-1);
    m_debounce.start();
    emit pendingChanged();
}

void SearchQuery::apply(const QString &text)
{
    stopDebounce();
    setText(text);
    setHighlighted(-1);
    emit textApplied(text);
    commit(text);
}

void SearchQuery::submit()
{
    if (m_highlighted >= 0 && !showsResults())
        apply(suggestions().at(m_highlighted));
    else
        apply(m_text);
}

void SearchQuery::moveHighlight(int step)
{
    if (showsResults())
        return;
    const int last = int(suggestions().size()) - 1;
    setHighlighted(qBound(-1, m_highlighted + step, last));
}

void SearchQuery::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void SearchQuery::commit(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_committed)
        return;
    m_committed = trimmed;
    emit committedChanged();
}

void SearchQuery::setHighlighted(int index)
{
    if (index == m_highlighted)
        return;
    m_highlighted = index;
    emit highlightedChanged();
}

void SearchQuery::stopDebounce()
{
    if (!m_debounce.isActive())
        return;
    m_debounce.stop();
    emit pendingChanged();
}
