#pragma once

#include "core/state/watch_tracker.h"

#include <QJSValue>
#include <QObject>
#include <QQmlParserStatus>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AsyncProviderBase;
class CachedLaunch;
template <class T>
class AsyncProvider;
class Launch;

// One launch for the detail screen: the detailed record once it has arrived, until then the
// record already held by a loaded list (if any).
//   LaunchDetail { id: detail; launchId: page.launchId }
//   HeaderImage { launch: detail.launch }
class LaunchDetail : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString launchId READ launchId WRITE setLaunchId NOTIFY launchIdChanged)
    // The tag the opening card's picture carries, for its flight into the header.
    Q_PROPERTY(QString heroTag READ heroTag NOTIFY launchIdChanged)
    // The best record known (a `launch`), or undefined.
    Q_PROPERTY(QVariant launch READ launch NOTIFY launchChanged)
    // Whether `launch` is the detailed record.
    Q_PROPERTY(bool detailed READ detailed NOTIFY launchChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The message of a failed request for the detailed record (empty otherwise).
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
public:
    explicit LaunchDetail(QObject *parent = nullptr);
    ~LaunchDetail() override;

    QString launchId() const { return m_launchId; }
    QString heroTag() const;
    void setLaunchId(const QString &id);
    QVariant launch() const;
    bool detailed() const;
    bool loading() const;
    QString error() const;

    // Requests the detailed record again; `onSettled` (a function) is called when it settles.
    Q_INVOKABLE void refresh(const QJSValue &onSettled = QJSValue());
    Q_INVOKABLE void retry();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void launchIdChanged();
    void launchChanged();
    void loadingChanged();
    void errorChanged();

private:
    void attach();
    void announce();

    QString m_launchId;
    bool m_complete = false;
    AsyncProvider<Launch> *m_detail = nullptr;
    CachedLaunch *m_cached = nullptr;
    Watch m_detailWatch;
    Watch m_cachedWatch;
    QList<QMetaObject::Connection> m_connections;
    QVariant m_launch;
    bool m_loading = false;
    QString m_error;
};
