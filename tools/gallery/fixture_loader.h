#pragma once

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

private:
    QString m_dir;
};
