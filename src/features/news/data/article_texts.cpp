#include "features/news/data/article_texts.h"

#include "core/utils/dates.h"

namespace ArticleTexts {

QString publishedRelative(const Article &article, const QDateTime &now)
{
    return article.publishedAt() ? Dates::relative(*article.publishedAt(), now) : QString();
}

QString metaLine(const Article &article, const QDateTime &now)
{
    if (!article.publishedAt())
        return article.newsSite();
    return article.newsSite() + QStringLiteral(" • ") + publishedRelative(article, now);
}

} // namespace ArticleTexts
