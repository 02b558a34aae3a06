#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The lines a console run and a running window exchange over the window's local socket: a
// question is "<verb> <compact JSON>\n", an answer one line of compact JSON with a "text".

// A JSON object as one line.
QByteArray jsonLine(const QJsonObject &object);

// Asks the window of the store at `storePath`; its answer when one came within `waitMs` and
// holds a "text", none otherwise.
std::optional<QJsonObject> askWindow(const QString &storePath, const QByteArray &verb, const QJsonObject &query, int waitMs);
