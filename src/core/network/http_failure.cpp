#include "core/network/http_failure.h"

HttpFailure::HttpFailure(Kind kind, std::optional<int> status, QString detail)
    : m_kind(kind), m_status(status), m_detail(std::move(detail))
{
}

QString HttpFailure::kindName() const
{
    switch (m_kind) {
    case Kind::Status:
        return QStringLiteral("HTTP %1").arg(m_status.value_or(0));
    case Kind::Timeout:
        return QStringLiteral("таймаут");
    case Kind::Connection:
        return QStringLiteral("нет соединения");
    case Kind::Other:
        break;
    }
    return QStringLiteral("ошибка: %1").arg(m_detail);
}
