#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether the desktop prefers a dark appearance, as far as Qt reports it
// (the platform theme's window colour), kept up to date when it changes.
class SystemAppearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)
public:
    explicit SystemAppearance(QObject *parent = nullptr);

    bool isDark() const { return m_dark; }

signals:
    void darkChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    bool m_dark = false;
};
