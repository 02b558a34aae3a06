#pragma once

#include <QString>

// `text` as a terminal may print it: escape and control sequences (ESC …, CSI, OSC, DCS and the
// like, in their 7-bit and 8-bit forms) are removed whole, and so is every other C0 control but
// the line end, DEL and every C1 control. A service text can then neither move the cursor,
// retitle the terminal, clear the screen nor hide what came before it.
QString terminalText(const QString &text);
