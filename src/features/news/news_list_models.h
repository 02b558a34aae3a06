#pragma once

#include "core/qml/record_list_model.h"

// The article lists a screen shows; each finds its providers itself:
//   LatestNewsModel { id: news }      ListView { model: news; delegate: ArticleCard { article: model.article } }

// The latest space news.
class LatestNewsModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LatestNewsModel(QObject *parent = nullptr) : RecordListModel("article", parent) {}

protected:
    ListFeed feedIn(ProviderScope &scope) override;
};

// The articles found for `query` (fewer than two characters find nothing, without a request).
class NewsSearchModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
public:
    explicit NewsSearchModel(QObject *parent = nullptr) : RecordListModel("article", parent) {}

    QString query() const { return m_query; }
    void setQuery(const QString &query);

signals:
    void queryChanged();

protected:
    ListFeed feedIn(ProviderScope &scope) override;

private:
    QString m_query;
};
