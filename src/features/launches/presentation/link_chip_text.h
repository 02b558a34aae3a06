#pragma once

#include <QString>

// What a link chip reads: its label when it has one; otherwise the address's host without
// its first "www."; the text itself when it is not an address at all; empty for an address
// without a host (a bare relative path).
QString linkChipText(const QString &url, const QString &label = QString());
