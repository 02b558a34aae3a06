#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The noun that agrees with a count, as a property: «1 миссия», «2 миссии», «5 миссий».
class CountWord : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int count READ count WRITE setCount NOTIFY wordChanged)
    Q_PROPERTY(QString one READ one WRITE setOne NOTIFY wordChanged)
    Q_PROPERTY(QString few READ few WRITE setFew NOTIFY wordChanged)
    Q_PROPERTY(QString many READ many WRITE setMany NOTIFY wordChanged)
    Q_PROPERTY(QString word READ word NOTIFY wordChanged)

public:
    using QObject::QObject;

    int count() const { return m_count; }
    void setCount(int count);
    QString one() const { return m_one; }
    void setOne(const QString &one);
    QString few() const { return m_few; }
    void setFew(const QString &few);
    QString many() const { return m_many; }
    void setMany(const QString &many);
    QString word() const;

signals:
    void wordChanged();

private:
    int m_count = 0;
    QString m_one;
    QString m_few;
    QString m_many;
};
