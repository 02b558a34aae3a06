#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What an agency avatar without a logo reads, as a property of the avatar's helper.
class AvatarLetters : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString abbreviation READ abbreviation WRITE setAbbreviation NOTIFY textChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    using QObject::QObject;

    QString abbreviation() const { return m_abbreviation; }
    void setAbbreviation(const QString &abbreviation);
    QString text() const;

signals:
    void textChanged();

private:
    QString m_abbreviation;
};
