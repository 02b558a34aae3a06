#pragma once

#include "core/qml/query_list_model.h"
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
class NewsSearchModel : public QueryListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit NewsSearchModel(QObject *parent = nullptr) : QueryListModel("article", parent) {}

protected:
    ListFeed feedIn(ProviderScope &scope) override;
};
