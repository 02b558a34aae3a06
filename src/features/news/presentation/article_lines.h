#pragma once

#include "features/news/data/news_models.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The lines an article card or tile writes, as properties: the view sets the article and the
// instant it was built.
class ArticleLines : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // An article record, or undefined.
    Q_PROPERTY(QVariant article READ article WRITE setArticle NOTIFY linesChanged)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY linesChanged)
    Q_PROPERTY(QString publishedRelative READ publishedRelative NOTIFY linesChanged)
    Q_PROPERTY(QString metaLine READ metaLine NOTIFY linesChanged)

public:
    using QObject::QObject;

    QVariant article() const { return m_articleValue; }
    void setArticle(const QVariant &article);
    QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);
    QString publishedRelative() const;
    QString metaLine() const;

signals:
    void linesChanged();

private:
    QVariant m_articleValue;
    std::optional<Article> m_article;
    QDateTime m_now;
};
