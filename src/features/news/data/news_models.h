#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <optional>

// One news article, read from an object of the news service's "results".
class Article
{
    Q_GADGET
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(QString newsSite READ newsSite CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
    Q_PROPERTY(QVariant imageUrl READ imageUrlForQml CONSTANT)
    Q_PROPERTY(QVariant publishedAt READ publishedAtForQml CONSTANT)
public:
    Article() = default;
    bool operator==(const Article &) const = default;
    static Article fromJson(const QJsonObject &json);

    const QString &title() const { return m_title; }
    const QString &url() const { return m_url; }
    const QString &newsSite() const { return m_newsSite; }
    const QString &summary() const { return m_summary; }
    const std::optional<QString> &imageUrl() const { return m_imageUrl; }
    const std::optional<QDateTime> &publishedAt() const { return m_publishedAt; }

    QVariant imageUrlForQml() const;
    QVariant publishedAtForQml() const;

private:
    QString m_title;
    QString m_url;
    QString m_newsSite;
    QString m_summary;
    std::optional<QString> m_imageUrl;
    std::optional<QDateTime> m_publishedAt;
};

Q_DECLARE_METATYPE(Article)
