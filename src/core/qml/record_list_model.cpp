#include "core/qml/record_list_model.h"

#include "core/qml/engine_scope.h"
#include "core/qml/settle_callback.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {
// Keys made unique: a second record with the same key gets "#2", and so on.
QList<ListRow> withUniqueKeys(QList<ListRow> rows)
{
    QHash<QString, int> seen;
    for (ListRow &row : rows) {
        const int n = ++seen[row.key];
        if (n > 1)
            row.key += QLatin1Char('#') + QString::number(n);
    }
    return rows;
}

// Indices into `sequence` of one longest strictly increasing subsequence.
QSet<int> longestIncreasingRun(const QList<int> &sequence)
{
    QList<int> tails;        // index into sequence of the smallest tail of each length
    QList<int> previous(sequence.size(), -1);
    for (int i = 0; i < sequence.size(); ++i) {
        auto at = std::lower_bound(tails.begin(), tails.end(), sequence[i],
                                   [&](int index, int value) { return sequence[index] < value; });
        const int length = int(at - tails.begin());
        previous[i] = length > 0 ? tails[length - 1] : -1;
        if (at == tails.end())
            tails.append(i);
        else
            *at = i;
    }
    QSet<int> run;
    for (int i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = previous[i])
        run.insert(i);
    return run;
}

int indexOfKey(const QList<ListRow> &rows, const QString &key)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].key == key)
            return i;
    }
    return -1;
}
} // namespace

RecordListModel::RecordListModel(QByteArray recordRoleName, QObject *parent)
    : QAbstractListModel(parent), m_recordRoleName(std::move(recordRoleName))
{
}

RecordListModel::~RecordListModel() = default;

void RecordListModel::setFeed(ListFeed feed)
{
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_feed = std::move(feed);
    if (m_feed.content) {
        m_connections.append(connect(m_feed.content, &WatchTracker::changed, this, [this] {
            applyRows(m_feed.rows());
            announceState();
        }));
    }
    if (m_feed.run && m_feed.run != m_feed.content)
        m_connections.append(connect(m_feed.run, &WatchTracker::changed, this, &RecordListModel::announceState));
    // Watching starts the first run when nothing started it yet.
    m_watch = Watch(m_feed.content);
    applyRows(m_feed.rows ? m_feed.rows() : QList<ListRow>());
    announceState();
}

bool RecordListModel::loading() const
{
    return m_loading;
}

bool RecordListModel::refreshing() const
{
    return m_refreshing;
}

QString RecordListModel::error() const
{
    return m_error;
}

QVariant RecordListModel::recordAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].record : QVariant();
}

void RecordListModel::refresh(const QJSValue &onSettled)
{
    if (!m_feed.run)
        return;
    callWhenSettled(m_feed.run->refresh(), this, onSettled);
}

QFuture<void> RecordListModel::refreshed()
{
    return m_feed.run ? m_feed.run->refresh() : QFuture<void>();
}

void RecordListModel::retry()
{
    if (m_feed.run)
        m_feed.run->invalidate();
}

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    return role == RecordRole ? m_rows[index.row()].record : QVariant();
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    return {{RecordRole, m_recordRoleName}};
}

void RecordListModel::componentComplete()
{
    m_complete = true;
    reattach();
}

ListFeed RecordListModel::feedIn(ProviderScope &)
{
    return {};
}

void RecordListModel::reattach()
{
    if (m_complete)
        setFeed(feedIn(engineScope(this)));
}

void RecordListModel::applyRows(QList<ListRow> next)
{
    next = withUniqueKeys(std::move(next));
    const int countBefore = count();
    QSet<QString> nextKeys;
    for (const ListRow &row : std::as_const(next))
        nextKeys.insert(row.key);

    // Vanished rows go, from the end so indices stay valid.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (nextKeys.contains(m_rows[i].key))
            continue;
        int first = i;
        while (first > 0 && !nextKeys.contains(m_rows[first - 1].key))
            --first;
        beginRemoveRows({}, first, i);
        m_rows.remove(first, i - first + 1);
        endRemoveRows();
        i = first;
    }

    // The rows that stay in the same relative order do not move; every other kept row moves
    // once, to just after the row that precedes it in the new list.
    QHash<QString, int> currentIndex;
    for (int i = 0; i < m_rows.size(); ++i)
        currentIndex.insert(m_rows[i].key, i);
    QList<int> keptOrder; // positions in the current rows, in the new list's order
    QList<QString> keptKeys;
    for (const ListRow &row : std::as_const(next)) {
        auto found = currentIndex.constFind(row.key);
        if (found != currentIndex.cend()) {
            keptOrder.append(*found);
            keptKeys.append(row.key);
        }
    }
    const QSet<int> staying = longestIncreasingRun(keptOrder);
    for (int k = 0; k < keptKeys.size(); ++k) {
        if (staying.contains(k))
            continue;
        const int from = indexOfKey(m_rows, keptKeys[k]);
        const int after = k > 0 ? indexOfKey(m_rows, keptKeys[k - 1]) : -1;
        int to = after + 1; // the destination index after removal
        if (from < to)
            --to;
        if (from == to)
            continue;
        beginMoveRows({}, from, from, {}, from < to ? to + 1 : to);
        m_rows.move(from, to);
        endMoveRows();
    }

    // New rows arrive in place, and changed records update their own row.
    for (int i = 0; i < next.size(); ++i) {
        if (i < m_rows.size() && m_rows[i].key == next[i].key) {
            if (!(m_rows[i].record == next[i].record)) {
                m_rows[i].record = next[i].record;
                emit dataChanged(index(i), index(i), {RecordRole});
            }
            continue;
        }
        beginInsertRows({}, i, i);
        m_rows.insert(i, next[i]);
        endInsertRows();
    }
    if (count() != countBefore)
        emit countChanged();
}

void RecordListModel::announceState()
{
    const AsyncProviderBase *run = m_feed.run;
    const bool loading = run && run->isLoading() && !run->hasValue();
    const bool refreshing = run && run->isRefreshing();
    const QString error = run && run->hasError() ? run->errorMessage() : QString();
    if (loading != m_loading) {
        m_loading = loading;
        emit loadingChanged();
    }
    if (refreshing != m_refreshing) {
        m_refreshing = refreshing;
        emit refreshingChanged();
    }
    if (error != m_error) {
        m_error = error;
        emit errorChanged();
    }
}
