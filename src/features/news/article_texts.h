#pragma once

#include "features/news/news_models.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The texts of the article views, for QML and C++ alike.
class ArticleTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // «3 часа назад»; empty when the article has no publication time.
    Q_INVOKABLE QString publishedRelative(const Article &article, const QDateTime &now) const;
    // The compact view's meta line: «Spaceflight Now • 3 часа назад», or the site alone.
    Q_INVOKABLE QString metaLine(const Article &article, const QDateTime &now) const;
};
