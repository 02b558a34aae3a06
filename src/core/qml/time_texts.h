#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The texts of one instant as a view shows them: its date, its date and time, and, against
// `now` (bound to a Clock for live texts), how far it is and the countdown to it. Nothing
// without an instant.
class TimeTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // A date, or undefined.
    Q_PROPERTY(QVariant instant READ instant WRITE setInstant NOTIFY instantChanged)
    Q_PROPERTY(bool useUtc READ useUtc WRITE setUseUtc NOTIFY datesChanged)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY liveChanged)

    // «5 июл. 2025».
    Q_PROPERTY(QString date READ date NOTIFY datesChanged)
    // «5 июл. 2025, 14:30 (UTC+3)».
    Q_PROPERTY(QString dateTimeLine READ dateTimeLine NOTIFY datesChanged)
    // «12 мая 2025, 09:41».
    Q_PROPERTY(QString fullDate READ fullDate NOTIFY datesChanged)
    // «Через 3 часа», «Сейчас», «2 дня назад».
    Q_PROPERTY(QString relative READ relative NOTIFY liveChanged)
    // «T-01:02:03», «T+…» after the instant.
    Q_PROPERTY(QString countdown READ countdown NOTIFY liveChanged)

public:
    using QObject::QObject;

    QVariant instant() const { return m_instantValue; }
    void setInstant(const QVariant &instant);
    bool useUtc() const { return m_useUtc; }
    void setUseUtc(bool useUtc);
    QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);

    QString date() const;
    QString dateTimeLine() const;
    QString fullDate() const;
    QString relative() const;
    QString countdown() const;

signals:
    void instantChanged();
    void datesChanged();
    void liveChanged();

private:
    QVariant m_instantValue;
    QDateTime m_instant;
    bool m_useUtc = false;
    QDateTime m_now;
};
