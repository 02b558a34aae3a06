#pragma once

#include "core/state/user_facing_error.h"

#include <QString>

#include <optional>

// The failure of a service request, carrying the Russian text shown to the user.
// A QException, so that it travels through a QFuture unchanged.
class ApiException : public UserFacingError
{
public:
    ApiException(QString message, std::optional<int> statusCode = std::nullopt);

    const QString &message() const { return m_message; }
    std::optional<int> statusCode() const { return m_statusCode; }
    bool isRateLimited() const { return m_statusCode == 429; }
    QString userMessage() const override { return m_message; }

    // "ApiException(<status or null>): <message>", for logs.
    QString toString() const;

    const char *what() const noexcept override { return m_what.constData(); }
    void raise() const override { throw *this; }
    ApiException *clone() const override { return new ApiException(*this); }

private:
    QString m_message;
    std::optional<int> m_statusCode;
    QByteArray m_what;
};
