#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

// A run of consecutive rows of another list model, for a view that shows only part of it:
//   RowRangeModel { source: upcoming; first: 1; limit: 5 }   the second to the sixth row
// Rows keep their identity through the source's changes (a row that stays in the range keeps
// its delegate), and the run is taken again whenever rows come, go or move in the source.
class RowRangeModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *source READ sourceModel WRITE setSource NOTIFY sourceChanged)
    // The first source row shown.
    Q_PROPERTY(int first READ first WRITE setFirst NOTIFY firstChanged)
    // How many rows at most; a negative number shows every row from `first` on.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit RowRangeModel(QObject *parent = nullptr);

    void setSource(QAbstractItemModel *source);
    int first() const { return m_first; }
    void setFirst(int first);
    int limit() const { return m_limit; }
    void setLimit(int limit);
    int count() const { return rowCount(); }

signals:
    void sourceChanged();
    void firstChanged();
    void limitChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_first = 0;
    int m_limit = -1;
    QList<QMetaObject::Connection> m_sourceConnections;
};
