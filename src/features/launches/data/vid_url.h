#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class VidUrl
{
    Q_GADGET
    Q_PROPERTY(QString url READ url CONSTANT)
    Q_PROPERTY(qint64 priority READ priority CONSTANT)
    Q_PROPERTY(QVariant title READ titleForQml CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QVariant publisher READ publisherForQml CONSTANT)
    Q_PROPERTY(QVariant source READ sourceForQml CONSTANT)
    Q_PROPERTY(QVariant featureImage READ featureImageForQml CONSTANT)
    Q_PROPERTY(QVariant startTime READ startTimeForQml CONSTANT)
    Q_PROPERTY(QVariant youtubeId READ youtubeIdForQml CONSTANT)

public:
    bool operator==(const VidUrl &) const = default;
    VidUrl() = default;
    static VidUrl fromJson(const QJsonObject &json);

    QString url() const { return m_url; }
    qint64 priority() const { return m_priority; }
    std::optional<QString> title() const { return m_title; }
    std::optional<QString> description() const { return m_description; }
    std::optional<QString> publisher() const { return m_publisher; }
    std::optional<QString> source() const { return m_source; }
    std::optional<QString> featureImage() const { return m_featureImage; }
    std::optional<QDateTime> startTime() const { return m_startTime; }
    // The video identifier when the link points at a YouTube video.
    std::optional<QString> youtubeId() const;

    QVariant titleForQml() const;
    QVariant descriptionForQml() const;
    QVariant publisherForQml() const;
    QVariant sourceForQml() const;
    QVariant featureImageForQml() const;
    QVariant startTimeForQml() const;
    QVariant youtubeIdForQml() const;

private:
    QString m_url;
    qint64 m_priority = 0;
    std::optional<QString> m_title;
    std::optional<QString> m_description;
    std::optional<QString> m_publisher;
    std::optional<QString> m_source;
    std::optional<QString> m_featureImage;
    std::optional<QDateTime> m_startTime;
};
