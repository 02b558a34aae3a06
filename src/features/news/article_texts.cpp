#include "features/news/article_texts.h"

#include "core/utils/dates.h"

QString ArticleTexts::publishedRelative(const Article &article, const QDateTime &now) const
{
    return article.publishedAt() ? Dates::relative(*article.publishedAt(), now) : QString();
}

QString ArticleTexts::metaLine(const Article &article, const QDateTime &now) const
{
    if (!article.publishedAt())
        return article.newsSite();
    return article.newsSite() + QStringLiteral(" • ") + publishedRelative(article, now);
}
