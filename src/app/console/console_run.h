#pragma once

// Runs without a window (--next, --export-ics, --refresh-followed): no display is needed, the answer goes to the
// terminal, and the exit status says how it went.

// Whether the arguments may ask for such a run; decided before any application object exists.
bool wantsConsoleRun(int argc, char *argv[]);
// Makes its own application object, runs, and gives the exit status.
int runConsole(int argc, char *argv[]);
