#pragma once

#include "core/state/watch_tracker.h"

#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class NowProvider;

// The current instant for a live text. While any Clock exists the shared clock ticks once a
// second; when the last one goes, it stops.
class Clock : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged)
public:
    explicit Clock(QObject *parent = nullptr);

    QDateTime now() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void nowChanged();

private:
    NowProvider *m_source = nullptr;
    Watch m_watch;
};
