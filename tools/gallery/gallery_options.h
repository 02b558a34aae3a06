#pragma once

#include <QDateTime>
#include <QStringList>

// What one gallery run renders and where it writes.
struct GalleryOptions
{
    QString outDir;
    QStringList pages;    // page names (file names without .qml); empty = all
    QDateTime now;        // the fixed clock, unless a page sets its own
    bool listOnly = false;
    QString error;        // set when the command line could not be read

    static GalleryOptions parse(const QStringList &arguments);
};
