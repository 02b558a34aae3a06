#pragma once

#include "features/launches/data/image_ref.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class Program
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QVariant image READ imageForQml CONSTANT)

public:
    bool operator==(const Program &) const = default;
    Program() = default;
    static Program fromJson(const QJsonObject &json);

    QString name() const { return m_name; }
    std::optional<QString> description() const { return m_description; }
    std::optional<ImageRef> image() const { return m_image; }

    QVariant descriptionForQml() const;
    QVariant imageForQml() const;

private:
    QString m_name;
    std::optional<QString> m_description;
    std::optional<ImageRef> m_image;
};
