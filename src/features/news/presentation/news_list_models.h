#pragma once

#include "core/qml/query_list_model.h"
#include "core/qml/record_list_model.h"

// The article lists a screen shows; each finds its providers itself:
//   LatestNewsModel { id: news }      ListView { model: news; delegate: ArticleCard { article: model.article } }
//   LaunchNewsModel { launchId: launch.id; query: screen.relatedNewsQuery }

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

// The news about one launch: the articles linked to `launchId`, else those found for `query`.
class LaunchNewsModel : public QueryListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString launchId READ launchId WRITE setLaunchId NOTIFY launchIdChanged)
public:
    explicit LaunchNewsModel(QObject *parent = nullptr) : QueryListModel("article", parent) {}

    QString launchId() const { return m_launchId; }
    void setLaunchId(const QString &id);

signals:
    void launchIdChanged();

protected:
    ListFeed feedIn(ProviderScope &scope) override;

private:
    QString m_launchId;
};
