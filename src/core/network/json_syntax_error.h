#pragma once

#include <QException>
#include <QString>

// A response body that is not JSON at all. It is not a user-facing failure: screens
// show their generic text for it.
class JsonSyntaxError : public QException
{
public:
    explicit JsonSyntaxError(QString detail) : m_detail(std::move(detail)), m_what(m_detail.toUtf8()) {}

    const QString &detail() const { return m_detail; }
    const char *what() const noexcept override { return m_what.constData(); }
    void raise() const override { throw *this; }
    JsonSyntaxError *clone() const override { return new JsonSyntaxError(*this); }

private:
    QString m_detail;
    QByteArray m_what;
};
