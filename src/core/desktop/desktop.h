#pragma once

#include "core/desktop/open_external.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The desktop's URL handler for QML: Desktop.openExternal(url) gives Desktop.Opened,
// Desktop.Refused, Desktop.Failed or Desktop.Unparsable. Views go through Links.openExternal, which also tells
// the user when an address could not be opened.
class Desktop : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Outcome {
        Opened = int(OpenOutcome::Opened),
        Refused = int(OpenOutcome::Refused),
        Failed = int(OpenOutcome::Failed),
        Unparsable = int(OpenOutcome::Unparsable),
    };
    Q_ENUM(Outcome)

    using QObject::QObject;

    Q_INVOKABLE Outcome openExternal(const QString &url) const;
    // Puts plain text on the system clipboard.
    Q_INVOKABLE void copyText(const QString &text) const;

    // Replaces the desktop's handler for the whole process (tests, the gallery); an empty
    // opener restores the desktop's own.
    static void setOpener(UrlOpener opener);
};
