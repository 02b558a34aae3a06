#pragma once

#include "features/news/data/news_models.h"

#include <QtQml/qqml.h>

// The article record as a QML value type, so views can declare `property article article`.
struct ArticleForeign {
    Q_GADGET
    QML_FOREIGN(Article)
    QML_VALUE_TYPE(article)
};
