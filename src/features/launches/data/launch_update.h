/*
 * Carries one launch update as a value: fromJson fills it, and there are no setters afterwards.
 * Optional fields have two getters, a typed one for C++ and a QVariant one that backs the QML
 * property.
 */
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class LaunchUpdate
{
    Q_GADGET
    Q_PROPERTY(QString comment READ comment CONSTANT)
    Q_PROPERTY(QString createdBy READ createdBy CONSTANT)
    Q_PROPERTY(QVariant createdOn READ createdOnForQml CONSTANT)
    Q_PROPERTY(QVariant infoUrl READ infoUrlForQml CONSTANT)
    Q_PROPERTY(QVariant profileImage READ profileImageForQml CONSTANT)

public:
    /* Covers the link and image too, so a change in either makes two updates differ. */
    bool operator==(const LaunchUpdate &) const = default;
    LaunchUpdate() = default;
    static LaunchUpdate fromJson(const QJsonObject &json);

    QString comment() const { return m_comment; }
    QString createdBy() const { return m_createdBy; }
    std::optional<QDateTime> createdOn() const { return m_createdOn; }
    std::optional<QString> infoUrl() const { return m_infoUrl; }
    std::optional<QString> profileImage() const { return m_profileImage; }

    /* QML has no type for std::optional, hence these QVariant counterparts. */
    QVariant createdOnForQml() const;
    QVariant infoUrlForQml() const;
    QVariant profileImageForQml() const;

private:
    QString m_comment;
    QString m_createdBy;
    std::optional<QDateTime> m_createdOn;
    std::optional<QString> m_infoUrl;
    std::optional<QString> m_profileImage;
};
