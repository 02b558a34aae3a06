#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a link chip reads, as a property of the chip's own helper.
class LinkChipLabel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY textChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY textChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    using QObject::QObject;

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString label() const { return m_label; }
    void setLabel(const QString &label);
    QString text() const;

signals:
    void textChanged();

private:
    QString m_url;
    QString m_label;
};
