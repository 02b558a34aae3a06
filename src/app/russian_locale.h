#pragma once

class QCoreApplication;

// Russian everywhere, whatever the system language: our own texts, dates and
// numbers, and the toolkit's texts of its built-in controls and dialogs.
void installRussianLocale(QCoreApplication &app);
