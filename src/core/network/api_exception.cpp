#include "core/network/api_exception.h"

ApiException::ApiException(QString message, std::optional<int> statusCode)
    : m_message(std::move(message)), m_statusCode(statusCode), m_what(toString().toUtf8())
{
}

QString ApiException::toString() const
{
    const QString status = m_statusCode ? QString::number(*m_statusCode) : QStringLiteral("null");
    return QStringLiteral("ApiException(%1): %2").arg(status, m_message);
}
