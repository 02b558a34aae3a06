#pragma once

#include "core/qml/record_list_model.h"

// A list model whose rows answer `query` (search results): a new query picks its feed anew.
class QueryListModel : public RecordListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
public:
    using RecordListModel::RecordListModel;

    QString query() const { return m_query; }
    void setQuery(const QString &query)
    {
        if (query == m_query)
            return;
        m_query = query;
        emit queryChanged();
        reattach();
    }

signals:
    void queryChanged();

private:
    QString m_query;
};
