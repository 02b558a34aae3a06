#pragma once

#include <QJsonDocument>
#include <QJsonValue>
#include <QString>

// Points every picture address in a fixture document (an http(s) address of a .png, .jpg,
// .jpeg, .webp or .gif file not already under picturesUrl) at one of the pictures served
// under picturesUrl, so pages and tests show real pictures without reaching outside this
// machine. An address always gets the same picture: logos and mission patches an emblem,
// anything else a photo. The local address ends in "?for=<the original file name>", so
// distinct addresses stay distinct.
QJsonValue withLocalPictures(const QJsonValue &value, const QString &picturesUrl);

// The same for a whole document (an object or an array).
QJsonDocument withLocalPictures(const QJsonDocument &document, const QString &picturesUrl);
