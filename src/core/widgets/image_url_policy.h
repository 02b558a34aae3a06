#pragma once

#include <QString>

// Pictures named by the services are fetched only from http and https
// addresses; anything else (file:, qrc:, data:, relative paths) is not loaded.
bool isLoadableImageUrl(const QString &address);
