#pragma once

#include "core/qml/list_feed.h"

#include <QAbstractListModel>
#include <QFuture>
#include <QJSValue>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class ProviderScope;

// A list of records for a QML view, over a provider. A new list is applied row by row, matched
// by key: unchanged rows keep their delegates, moved rows move, new rows are inserted, vanished
// rows removed, and a changed record updates its own row only. The run's state comes as
// separate properties. Subclasses name the record role and pick their feed from the scope of
// the engine that created them; C++ may hand a feed over directly.
class RecordListModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    // The first load: nothing to show yet.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // A run under way while the previous rows stay shown.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    // The message of the last failure (empty when the last run succeeded).
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    enum Role { RecordRole = Qt::UserRole + 1 };

    explicit RecordListModel(QByteArray recordRoleName = "record", QObject *parent = nullptr);
    ~RecordListModel() override;

    void setFeed(ListFeed feed);

    bool loading() const;
    bool refreshing() const;
    QString error() const;
    int count() const { return int(m_rows.size()); }
    QVariant recordAt(int row) const;
    Q_INVOKABLE QVariant get(int row) const { return recordAt(row); }

    // Runs again keeping the rows; `onSettled` (a function) is called when the run settles.
    Q_INVOKABLE void refresh(const QJSValue &onSettled = QJSValue());
    QFuture<void> refreshed();
    // Drops a failure or the rows and loads again (the error view's "Повторить").
    Q_INVOKABLE void retry();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void loadingChanged();
    void refreshingChanged();
    void errorChanged();
    void countChanged();

protected:
    // The feed of this model in `scope`; called when QML has set the model up, and again
    // after reattach() (a model whose feed depends on its own properties).
    virtual ListFeed feedIn(ProviderScope &scope);
    void reattach();

private:
    void applyRows(QList<ListRow> next);
    void announceState();

    QByteArray m_recordRoleName;
    ListFeed m_feed;
    Watch m_watch;
    QList<QMetaObject::Connection> m_connections;
    QList<ListRow> m_rows;
    bool m_complete = false;
    bool m_loading = false;
    bool m_refreshing = false;
    QString m_error;
};
