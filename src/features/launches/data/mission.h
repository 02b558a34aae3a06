/*
 * Represents a mission as a value object that owns its agency records and offers them to both C++
 * and QML. Data enters through fromJson, and the label is derived from the type rather than
 * parsed.
 */
#pragma once

#include "features/launches/data/agency.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

class Mission
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QVariant description READ descriptionForQml CONSTANT)
    Q_PROPERTY(QVariant orbitName READ orbitNameForQml CONSTANT)
    Q_PROPERTY(QVariant orbitAbbrev READ orbitAbbrevForQml CONSTANT)
    Q_PROPERTY(QVariantList agencies READ agenciesForQml CONSTANT)
    Q_PROPERTY(QString typeLabel READ typeLabel CONSTANT)

public:
    /* Relies on Agency being equality comparable. The lists are compared element by element, so
       the same agencies in another order make two missions unequal. */
    bool operator==(const Mission &) const = default;
    Mission() = default;
    static Mission fromJson(const QJsonObject &json);

    QString name() const { return m_name; }
    QString type() const { return m_type; }
    std::optional<QString> description() const { return m_description; }
    std::optional<QString> orbitName() const { return m_orbitName; }
    std::optional<QString> orbitAbbrev() const { return m_orbitAbbrev; }
    /* Returned by value, but QList shares its data implicitly, so the copy is cheap until one side
       is modified. */
    QList<Agency> agencies() const { return m_agencies; }
    QString typeLabel() const;

    QVariant descriptionForQml() const;
    QVariant orbitNameForQml() const;
    QVariant orbitAbbrevForQml() const;
    QVariantList agenciesForQml() const;

private:
    QString m_name;
    QString m_type;
    std::optional<QString> m_description;
    std::optional<QString> m_orbitName;
    std::optional<QString> m_orbitAbbrev;
    QList<Agency> m_agencies;
};
