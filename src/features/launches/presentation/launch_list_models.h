#pragma once

#include "core/qml/query_list_model.h"
#include "core/qml/record_list_model.h"

#include <QVariant>

class ProviderFilter;

// The launch lists a screen shows, each a QML type that finds its providers itself:
//   UpcomingLaunchesModel { id: upcoming }      ListView { model: upcoming; delegate: LaunchRow { launch: model.launch } }

// The upcoming launches, narrowed to the chosen provider.
class UpcomingLaunchesModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit UpcomingLaunchesModel(QObject *parent = nullptr) : RecordListModel("launch", parent) {}

protected:
    ListFeed feedIn(ProviderScope &scope) override;
};

// The launches that have already flown.
class PreviousLaunchesModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PreviousLaunchesModel(QObject *parent = nullptr) : RecordListModel("launch", parent) {}

protected:
    ListFeed feedIn(ProviderScope &scope) override;
};

// The launches found for `query` (fewer than two characters find nothing, without a request).
class LaunchSearchModel : public QueryListModel {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit LaunchSearchModel(QObject *parent = nullptr) : QueryListModel("launch", parent) {}

protected:
    ListFeed feedIn(ProviderScope &scope) override;
};

// The provider chips over the upcoming launches, and the chosen one (`selected`: an agency
// abbreviation, or undefined for all).
class ProviderChipsModel : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant selected READ selected WRITE setSelected NOTIFY selectedChanged)
public:
    explicit ProviderChipsModel(QObject *parent = nullptr) : RecordListModel("agency", parent) {}

    QVariant selected() const;
    void setSelected(const QVariant &abbrev);

signals:
    void selectedChanged();

protected:
    ListFeed feedIn(ProviderScope &scope) override;

private:
    ProviderFilter *m_filter = nullptr;
};

