#pragma once

#include <QException>
#include <QString>

// A failure whose message is written for the user and shown as it is.
class UserFacingError : public QException {
public:
    virtual QString userMessage() const = 0;
};
