#pragma once

#include <QJsonDocument>
#include <QObject>
#include <QVariant>

// Fixture data for gallery pages and QML tests, read from tests/fixtures.
// Paths are relative to that folder, e.g. "ll2/upcoming.json". Picture addresses in
// the documents are pointed at the local pictures served under picturesUrl.
class FixtureLoader : public QObject
{
    Q_OBJECT

public:
    FixtureLoader(QString fixturesDir, QString picturesUrl, QObject *parent = nullptr);

    // The whole JSON document as plain QML values.
    Q_INVOKABLE QVariant json(const QString &path) const;
    // The Article records of a news response's "results".
    Q_INVOKABLE QVariantList articles(const QString &path) const;
    // A record read from a JSON object written in the page or test itself.
    Q_INVOKABLE QVariant launchFrom(const QVariantMap &json) const;
    Q_INVOKABLE QVariant articleFrom(const QVariantMap &json) const;
    // The Launch records of a list response ("results"), or the one launch of a detail response.
    Q_INVOKABLE QVariantList launches(const QString &path) const;
    Q_INVOKABLE QVariant launch(const QString &path, int index = 0) const;
    // A list model over `records`, as the screens' own models give them: the records under
    // the role `role`, rows keyed by each record's `id`. The loader keeps it.
    Q_INVOKABLE QObject *listModel(const QString &role, const QVariantList &records);
    // The address of one local picture, e.g. "emblem_blue.png"; a name that is not
    // there gives an address that fails to load.
    Q_INVOKABLE QString picture(const QString &name) const;

private:
    QJsonDocument read(const QString &path) const;

    QString m_dir;
    QString m_picturesUrl;
};
