#include "features/news/data/news_models.h"

#include "core/utils/json_reader.h"
#include "core/utils/variants.h"

Article Article::fromJson(const QJsonObject &json)
{
    Article article;
    article.m_title = JsonReader::str(json, u"title");
    article.m_url = JsonReader::str(json, u"url");
    article.m_newsSite = JsonReader::str(json, u"news_site");
    article.m_summary = JsonReader::str(json, u"summary");
    article.m_imageUrl = JsonReader::strOrNull(json, u"image_url");
    article.m_publishedAt = JsonReader::dateOrNull(json, u"published_at");
    return article;
}

QVariant Article::imageUrlForQml() const
{
    return variantOf(m_imageUrl);
}

QVariant Article::publishedAtForQml() const
{
    return variantOf(m_publishedAt);
}
