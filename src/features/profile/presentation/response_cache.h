#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class JsonCache;
class ProviderScope;
class QJSEngine;
class QQmlEngine;

// The response cache as the profile screen shows it: a line with the live number of cached
// responses, and clearing.
class ResponseCache : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int entryCount READ entryCount NOTIFY entryCountChanged)
    Q_PROPERTY(QString line READ line NOTIFY entryCountChanged)
public:
    ResponseCache(ProviderScope &scope, QObject *parent = nullptr);
    static ResponseCache *create(QQmlEngine *engine, QJSEngine *);

    int entryCount() const;
    QString line() const;
    // Clears the cache and reloads the lists; calls `onCleared` once that is done (not on failure).
    Q_INVOKABLE void clear(const QJSValue &onCleared = QJSValue());

signals:
    void entryCountChanged();

private:
    ProviderScope &m_scope;
    JsonCache *m_cache;
    QString m_launchApiBase;
};
