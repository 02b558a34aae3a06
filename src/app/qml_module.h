#pragma once

class QQmlEngine;

// Makes the "Lumavere" QML module importable in `engine`. The module lives in
// a static library whose registration the linker would otherwise drop.
void useLumavereModule(QQmlEngine &engine);
