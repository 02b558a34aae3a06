#include "core/qml/row_range_model.h"

RowRangeModel::RowRangeModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &RowRangeModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RowRangeModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &RowRangeModel::countChanged);
}

void RowRangeModel::setSource(QAbstractItemModel *source)
{
    if (source == sourceModel())
        return;
    for (const auto &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    setSourceModel(source);
    // The range is by position, so a row that comes, goes or moves shifts the rows after it
    // into or out of it.
    if (source) {
        m_sourceConnections = {
            connect(source, &QAbstractItemModel::rowsInserted, this, &RowRangeModel::invalidateRowsFilter),
            connect(source, &QAbstractItemModel::rowsRemoved, this, &RowRangeModel::invalidateRowsFilter),
            connect(source, &QAbstractItemModel::rowsMoved, this, &RowRangeModel::invalidateRowsFilter),
        };
    }
    emit sourceChanged();
}

void RowRangeModel::setFirst(int first)
{
    if (first == m_first)
        return;
    m_first = first;
    invalidateRowsFilter();
    emit firstChanged();
}

void RowRangeModel::setLimit(int limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    invalidateRowsFilter();
    emit limitChanged();
}

bool RowRangeModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return sourceRow >= m_first && (m_limit < 0 || sourceRow < m_first + m_limit);
}
