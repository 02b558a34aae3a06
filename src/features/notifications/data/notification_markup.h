#pragma once

#include <QString>

// `text` as the notification server's body markup shows it literally: "&", "<" and ">" become
// entities, so a launch title can neither format the body nor make the desktop fetch or open
// anything. The summary line is plain text and is passed as it is.
QString notificationBodyText(const QString &text);
