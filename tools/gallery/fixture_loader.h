#pragma once

#include <QJsonDocument>
#include <QObject>
#include <QVariant>

// Fixture data for gallery pages and QML tests, read from tests/fixtures.
// Paths are relative to that folder, e.g. "ll2/upcoming.json".
class FixtureLoader : public QObject
{
    Q_OBJECT

public:
    explicit FixtureLoader(QString fixturesDir, QObject *parent = nullptr);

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

private:
    QJsonDocument read(const QString &path) const;

    QString m_dir;
};
