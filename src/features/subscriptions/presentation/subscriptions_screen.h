#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the subscriptions screen and its tabs decide: the count tag of the header and when
// each list item enters.
class SubscriptionsScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int total READ total WRITE setTotal NOTIFY totalChanged)
    // «4 подписки».
    Q_PROPERTY(QString countTag READ countTag NOTIFY totalChanged)

public:
    using QObject::QObject;

    int total() const { return m_total; }
    void setTotal(int total);
    QString countTag() const;

    Q_INVOKABLE int followedEntryDelay(int index) const;
    Q_INVOKABLE int recommendationEntryDelay(int index) const;
    // `position` counts the list's heading as 0.
    Q_INVOKABLE int listEntryDelay(int position) const;

signals:
    void totalChanged();

private:
    int m_total = 0;
};
