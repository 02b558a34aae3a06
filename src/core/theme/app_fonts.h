#pragma once

// Registers the bundled Manrope faces and the "Material Icons" font with the
// application, so nothing depends on the fonts installed on the machine.
// Call once after the QGuiApplication exists; returns false if any file failed.
bool loadAppFonts();
