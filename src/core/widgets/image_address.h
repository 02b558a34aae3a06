#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Whether a picture's address may be fetched, as a property of the picture view's helper.
class ImageAddress : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(bool loadable READ loadable NOTIFY addressChanged)

public:
    using QObject::QObject;

    QString address() const { return m_address; }
    void setAddress(const QString &address);
    bool loadable() const;

signals:
    void addressChanged();

private:
    QString m_address;
};
