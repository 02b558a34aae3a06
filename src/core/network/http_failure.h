#pragma once

#include <QException>
#include <QString>

#include <optional>

// Why an HTTP request produced no usable response. `status` is set only for a
// response whose status is outside 200-299.
class HttpFailure : public QException
{
public:
    enum class Kind { Status, Timeout, Connection, Other };

    HttpFailure(Kind kind, std::optional<int> status, QString detail);

    Kind kind() const { return m_kind; }
    std::optional<int> status() const { return m_status; }
    const QString &detail() const { return m_detail; }
    // A short name of the failure for the console ("HTTP 503", "таймаут", ...).
    QString kindName() const;

    void raise() const override { throw *this; }
    HttpFailure *clone() const override { return new HttpFailure(*this); }

private:
    Kind m_kind;
    std::optional<int> m_status;
    QString m_detail;
};
