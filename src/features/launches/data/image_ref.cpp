/*
 * Parses an image reference, which exists only when the JSON object and its image_url do.
 */
#include "features/launches/data/image_ref.h"

#include "core/utils/json_reader.h"

using J = JsonReader;

std::optional<ImageRef> ImageRef::fromJson(const std::optional<QJsonObject> &json)
{
    if (!json)
        return std::nullopt;
    const auto imageUrl = J::strOrNull(*json, u"image_url");
    if (!imageUrl)
        return std::nullopt;
    ImageRef image;
    image.m_imageUrl = *imageUrl;
    // Without a thumbnail the full image's address stands in for it.
    image.m_thumbnailUrl = J::strOrNull(*json, u"thumbnail_url").value_or(*imageUrl);
    return image;
}
