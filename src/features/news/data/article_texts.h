#pragma once

#include "features/news/data/news_models.h"

#include <QDateTime>
#include <QString>

// What the article views write about an article.
namespace ArticleTexts {

// «3 часа назад»; empty when the article has no publication time.
QString publishedRelative(const Article &article, const QDateTime &now);
// The compact view's meta line: «Spaceflight Now • 3 часа назад», or the site alone.
QString metaLine(const Article &article, const QDateTime &now);

} // namespace ArticleTexts
