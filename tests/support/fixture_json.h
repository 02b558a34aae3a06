#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// The JSON object of a file under tests/fixtures, e.g. "ll2/upcoming_normal_page1.json".
inline QJsonObject fixtureObject(const QString &path)
{
    QFile file(QStringLiteral(LUMAVERE_FIXTURES_DIR "/") + path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(path));
    return QJsonDocument::fromJson(file.readAll()).object();
}
