/*
 * Holds a launch status as a copyable value that C++ reads through getters and QML through
 * constant properties.
 */
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <optional>

class LaunchStatus
{
    Q_GADGET
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)

public:
    /* Memberwise: equal kinds with different descriptions still compare unequal. */
    bool operator==(const LaunchStatus &) const = default;
    enum class Kind { Go, Tbd, Tbc, Success, Failure, PartialFailure, InFlight, Hold, Unknown };
    Q_ENUM(Kind)

    LaunchStatus();
    static LaunchStatus fromJson(const std::optional<QJsonObject> &json);

    Kind kind() const { return m_kind; }
    QString name() const { return m_name; }
    QString description() const { return m_description; }

private:
    /* Has no initializer here, so a constructor that skips it leaves it indeterminate. */
    Kind m_kind;
    QString m_name;
    QString m_description;
};

using LaunchStatusKind = LaunchStatus::Kind;
