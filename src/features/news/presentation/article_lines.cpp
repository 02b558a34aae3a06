#include "features/news/presentation/article_lines.h"

#include "core/qml/record_value.h"
#include "features/news/data/article_texts.h"

void ArticleLines::setArticle(const QVariant &article)
{
    m_articleValue = article;
    m_article = recordFrom<Article>(article);
    emit linesChanged();
}

void ArticleLines::setNow(const QDateTime &now)
{
    if (m_now == now)
        return;
    m_now = now;
    emit linesChanged();
}

QString ArticleLines::publishedRelative() const
{
    return m_article ? ArticleTexts::publishedRelative(*m_article, m_now) : QString();
}

QString ArticleLines::metaLine() const
{
    return m_article ? ArticleTexts::metaLine(*m_article, m_now) : QString();
}
