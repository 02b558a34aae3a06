/*
 * Translates the service's English codes and type names into the Russian text shown to the user,
 * and status abbreviations into an enum. The tables are function-local statics, built on first use
 * and then only read, and the label functions query them through lookUp. A key that is not in a
 * table is not an error: the label functions fall back to text the service sent, so new vocabulary
 * shows up untranslated rather than blank. Statuses take two steps, from abbreviation to kind and
 * from kind to name, and there an unknown value ends as an empty string.
 */
#include "features/launches/data/launch_labels.h"

#include <QHash>

namespace {

using Table = QHash<QString, QString>;

// Keys match exactly, including case and spaces. Returning an optional rather than an empty string
// lets each caller choose its own fallback.
std::optional<QString> lookUp(const Table &table, const QString &key)
{
    // constFind tells a missing key from a stored value and inserts nothing, which also allows the
    // table to be const.
    const auto found = table.constFind(key);
    if (found == table.constEnd())
        return std::nullopt;
    return *found;
}

const Table &missionTypes()
{
    // A local static is initialised once, on the first call, and safely even if several threads
    // arrive together. It lives until the program ends, so handing out a reference is fine.
    static const Table table{
        {QStringLiteral("Communications"), QStringLiteral("Связь")},
        {QStringLiteral("Earth Science"), QStringLiteral("Науки о Земле")},
        {QStringLiteral("Test Flight"), QStringLiteral("Тестовый полёт")},
        {QStringLiteral("Resupply"), QStringLiteral("Снабжение")},
        {QStringLiteral("Human Exploration"), QStringLiteral("Пилотируемый")},
        {QStringLiteral("Navigation"), QStringLiteral("Навигация")},
        {QStringLiteral("Government/Top Secret"), QStringLiteral("Гос. / секретно")},
        {QStringLiteral("Dedicated Rideshare"), QStringLiteral("Попутный запуск")},
        {QStringLiteral("Planetary Science"), QStringLiteral("Планетология")},
        {QStringLiteral("Astrophysics"), QStringLiteral("Астрофизика")},
        {QStringLiteral("Technology"), QStringLiteral("Технологии")},
        {QStringLiteral("Lunar Exploration"), QStringLiteral("Исследование Луны")},
        {QStringLiteral("Heliophysics"), QStringLiteral("Гелиофизика")},
        {QStringLiteral("Suborbital"), QStringLiteral("Суборбитальный")},
        {QStringLiteral("Tourism"), QStringLiteral("Туризм")},
        {QStringLiteral("Robotic Exploration"), QStringLiteral("Роботизированная миссия")},
        {QStringLiteral("Unknown"), QStringLiteral("Не уточнено")},
    };
    return table;
}

const Table &timelineEvents()
{
    // Several spellings of one event share a label, for example "Stage Sep" and "Stage
    // Separation", because matching is exact. When adding an event, add each spelling that should
    // be translated.
    static const Table table{
        {QStringLiteral("Liftoff"), QStringLiteral("Старт")},
        {QStringLiteral("MECO"), QStringLiteral("Выключение двигателей первой ступени (MECO)")},
        {QStringLiteral("Stage Sep"), QStringLiteral("Разделение ступеней")},
        {QStringLiteral("Stage Separation"), QStringLiteral("Разделение ступеней")},
        {QStringLiteral("Fairing Sep"), QStringLiteral("Сброс головного обтекателя")},
        {QStringLiteral("Fairing Separation"), QStringLiteral("Сброс головного обтекателя")},
        {QStringLiteral("SES-1"), QStringLiteral("Первое включение второй ступени")},
        {QStringLiteral("SECO-1"), QStringLiteral("Первое выключение второй ступени")},
        {QStringLiteral("SES-2"), QStringLiteral("Второе включение второй ступени")},
        {QStringLiteral("SECO-2"), QStringLiteral("Второе выключение второй ступени")},
        {QStringLiteral("Entry Burn"), QStringLiteral("Тормозной импульс входа в атмосферу")},
        {QStringLiteral("Landing Burn"), QStringLiteral("Посадочный импульс")},
        {QStringLiteral("Landing"), QStringLiteral("Посадка ускорителя")},
        {QStringLiteral("Booster Landing"), QStringLiteral("Посадка ускорителя")},
        {QStringLiteral("Payload Sep"), QStringLiteral("Отделение полезной нагрузки")},
        {QStringLiteral("Payload Deployment"), QStringLiteral("Отделение полезной нагрузки")},
        {QStringLiteral("Startup"), QStringLiteral("Запуск двигателей")},
        {QStringLiteral("Engine Startup"), QStringLiteral("Запуск двигателей")},
        {QStringLiteral("Max-Q"), QStringLiteral("Максимальное аэродинамическое давление (Max-Q)")},
        {QStringLiteral("Boostback Burn"), QStringLiteral("Импульс возврата ускорителя")},
        {QStringLiteral("Hot Staging"), QStringLiteral("Горячее разделение ступеней")},
        {QStringLiteral("Hot Stage Sep"), QStringLiteral("Горячее разделение ступеней")},
        {QStringLiteral("Webcast"), QStringLiteral("Начало трансляции")},
        {QStringLiteral("Webcast Start"), QStringLiteral("Начало трансляции")},
        {QStringLiteral("Webcast Begins"), QStringLiteral("Начало трансляции")},
        {QStringLiteral("Prop Load"), QStringLiteral("Начало заправки")},
        {QStringLiteral("Propellant Load"), QStringLiteral("Начало заправки")},
        {QStringLiteral("Go/No Go Poll"), QStringLiteral("Опрос готовности")},
        {QStringLiteral("Go-No Go Poll"), QStringLiteral("Опрос готовности")},
        {QStringLiteral("Terminal Count"), QStringLiteral("Финальный отсчёт")},
        {QStringLiteral("Splashdown"), QStringLiteral("Приводнение")},
        {QStringLiteral("Orbit Insertion"), QStringLiteral("Выход на орбиту")},
    };
    return table;
}

const Table &orbits()
{
    // Keys are orbit abbreviations as passed to orbitLabel, so a full orbit name matches only if
    // it is itself listed, as "Lunar Orbit" is.
    static const Table table{
        {QStringLiteral("LEO"), QStringLiteral("Низкая околоземная орбита")},
        {QStringLiteral("GTO"), QStringLiteral("Геопереходная орбита")},
        {QStringLiteral("GEO"), QStringLiteral("Геостационарная орбита")},
        {QStringLiteral("SSO"), QStringLiteral("Солнечно-синхронная орбита")},
        {QStringLiteral("MEO"), QStringLiteral("Средняя околоземная орбита")},
        {QStringLiteral("PO"), QStringLiteral("Полярная орбита")},
        {QStringLiteral("Sub"), QStringLiteral("Суборбитальная траектория")},
        {QStringLiteral("TLI"), QStringLiteral("Транслунная траектория")},
        {QStringLiteral("HEO"), QStringLiteral("Высокоэллиптическая орбита")},
        {QStringLiteral("Lunar Orbit"), QStringLiteral("Окололунная орбита")},
    };
    return table;
}

// Agency names by abbreviation for chips, tags and launch titles.
const Table &agencyShortNames()
{
    // Entries that map to themselves, such as CASC, look redundant but also carry over into the
    // display names, where an unlisted abbreviation would give the full name instead.
    static const Table table{
        {QStringLiteral("SpX"), QStringLiteral("SpaceX")},
        {QStringLiteral("RFSA"), QStringLiteral("Роскосмос")},
        {QStringLiteral("CASC"), QStringLiteral("CASC")},
        {QStringLiteral("RL"), QStringLiteral("Rocket Lab")},
        {QStringLiteral("BO"), QStringLiteral("Blue Origin")},
        {QStringLiteral("ULA"), QStringLiteral("ULA")},
        {QStringLiteral("ASA"), QStringLiteral("Arianespace")},
        {QStringLiteral("ISRO"), QStringLiteral("ISRO")},
    };
    return table;
}

// Agency names by abbreviation for agency tiles: the short names, with some agencies spelled out
// and more agencies known.
const Table &agencyDisplayNames()
{
    // The lambda lets the table be assembled in steps and still be const and built only once.
    static const Table table = [] {
        // This is a copy, so the insertions below leave the short names untouched. An agency added
        // to the short names appears here as well unless it is overridden.
        Table names = agencyShortNames();
        // Inserting a whole hash replaces the values of keys already present: ULA becomes "United
        // Launch Alliance" here and stays "ULA" in the short names.
        names.insert({
            {QStringLiteral("ULA"), QStringLiteral("United Launch Alliance")},
            {QStringLiteral("NASA"), QStringLiteral("NASA")},
            {QStringLiteral("ESA"), QStringLiteral("ESA")},
            {QStringLiteral("JAXA"), QStringLiteral("JAXA")},
            {QStringLiteral("KhSC"), QStringLiteral("Центр Хруничева")},
            {QStringLiteral("RSCE"), QStringLiteral("РКК «Энергия»")},
            {QStringLiteral("PSC"), QStringLiteral("ЦСКБ «Прогресс»")},
            {QStringLiteral("CNSA"), QStringLiteral("CNSA")},
            {QStringLiteral("NG"), QStringLiteral("Northrop Grumman")},
        });
        return names;
    }();
    return table;
}

const Table &agencyTypes()
{
    static const Table table{
        {QStringLiteral("Government"), QStringLiteral("Государственное агентство")},
        {QStringLiteral("Commercial"), QStringLiteral("Частная космическая компания")},
        {QStringLiteral("Multinational"), QStringLiteral("Международная организация")},
        {QStringLiteral("Educational"), QStringLiteral("Образовательная организация")},
        {QStringLiteral("Private"), QStringLiteral("Частная организация")},
    };
    return table;
}

const Table &countries()
{
    // Keys are two-letter upper-case codes, so a lower-case "us" would not match and countryLabel
    // would return the service's name.
    static const Table table{
        {QStringLiteral("US"), QStringLiteral("США")},
        {QStringLiteral("RU"), QStringLiteral("Россия")},
        {QStringLiteral("CN"), QStringLiteral("Китай")},
        {QStringLiteral("FR"), QStringLiteral("Франция")},
        {QStringLiteral("GF"), QStringLiteral("Французская Гвиана")},
        {QStringLiteral("IN"), QStringLiteral("Индия")},
        {QStringLiteral("JP"), QStringLiteral("Япония")},
        {QStringLiteral("NZ"), QStringLiteral("Новая Зеландия")},
        {QStringLiteral("KZ"), QStringLiteral("Казахстан")},
        {QStringLiteral("KR"), QStringLiteral("Южная Корея")},
        {QStringLiteral("IR"), QStringLiteral("Иран")},
        {QStringLiteral("IL"), QStringLiteral("Израиль")},
        {QStringLiteral("GB"), QStringLiteral("Великобритания")},
        {QStringLiteral("AU"), QStringLiteral("Австралия")},
        {QStringLiteral("BR"), QStringLiteral("Бразилия")},
        {QStringLiteral("NO"), QStringLiteral("Норвегия")},
        {QStringLiteral("DE"), QStringLiteral("Германия")},
        {QStringLiteral("IT"), QStringLiteral("Италия")},
        {QStringLiteral("ES"), QStringLiteral("Испания")},
        {QStringLiteral("KP"), QStringLiteral("КНДР")},
        {QStringLiteral("MH"), QStringLiteral("Маршалловы Острова")},
    };
    return table;
}

// The longest abbreviation, in QString characters, that still serves as a short name; a longer one
// gives way to the full name.
constexpr int maxAbbrevAsShortName = 12;

} // namespace

LaunchStatusKind launchStatusKindOf(const QString &abbrev)
{
    static const QHash<QString, LaunchStatusKind> kinds{
        {QStringLiteral("Go"), LaunchStatusKind::Go},
        {QStringLiteral("TBD"), LaunchStatusKind::Tbd},
        {QStringLiteral("TBC"), LaunchStatusKind::Tbc},
        {QStringLiteral("Success"), LaunchStatusKind::Success},
        {QStringLiteral("Failure"), LaunchStatusKind::Failure},
        {QStringLiteral("Partial Failure"), LaunchStatusKind::PartialFailure},
        {QStringLiteral("In Flight"), LaunchStatusKind::InFlight},
        {QStringLiteral("Hold"), LaunchStatusKind::Hold},
    };
    // An empty or unlisted abbreviation becomes Unknown, which Launch::canSubscribe treats as not
    // open for subscription.
    return kinds.value(abbrev, LaunchStatusKind::Unknown);
}

QString launchStatusName(LaunchStatusKind kind)
{
    // There is no default branch, so compilers that check enum switches can warn when a new kind
    // has no name.
    switch (kind) {
    case LaunchStatusKind::Go:
        return QStringLiteral("Подтверждён");
    case LaunchStatusKind::Tbd:
        return QStringLiteral("Дата уточняется");
    case LaunchStatusKind::Tbc:
        return QStringLiteral("Ожидает подтверждения");
    case LaunchStatusKind::Success:
        return QStringLiteral("Успех");
    case LaunchStatusKind::Failure:
        return QStringLiteral("Неудача");
    case LaunchStatusKind::PartialFailure:
        return QStringLiteral("Частичная неудача");
    case LaunchStatusKind::InFlight:
        return QStringLiteral("В полёте");
    case LaunchStatusKind::Hold:
        return QStringLiteral("Задержка");
    case LaunchStatusKind::Unknown:
        break;
    }
    // Unknown has no wording of its own. Callers get an empty string and need their own text for
    // that case, such as the one the service sent.
    return QString();
}

QString missionTypeLabel(const QString &type)
{
    // An unlisted type is returned as it came, so an empty type gives an empty label.
    return lookUp(missionTypes(), type).value_or(type);
}

QString timelineLabel(const QString &abbrev, const QString &description)
{
    // The table wins over the description, so a known abbreviation reads the same whatever text
    // came with it.
    if (const auto label = lookUp(timelineEvents(), abbrev))
        return *label;
    // For example, "Poll" is not in the table, so its description is shown; with an empty
    // description the label would be "Poll" itself.
    return description.isEmpty() ? abbrev : description;
}

QString orbitLabel(const std::optional<QString> &abbrev, const std::optional<QString> &name)
{
    // The order of preference is translated abbreviation, service name, raw abbreviation, fixed
    // text. "LEO" is translated even when a name is given, while an unlisted "XYZ" yields to the
    // name if there is one.
    if (abbrev) {
        if (const auto label = lookUp(orbits(), *abbrev))
            return *label;
    }
    if (name)
        return *name;
    // Reached only when the abbreviation is unlisted and there is no name, so the bare code is the
    // best text left.
    if (abbrev)
        return *abbrev;
    return QStringLiteral("Орбита не указана");
}

QString countryLabel(const QString &alpha2Code, const QString &name)
{
    // The code alone decides the translation; the name is used only when the code is empty or
    // unlisted.
    return lookUp(countries(), alpha2Code).value_or(name);
}

QString agencyShortName(const QString &abbrev, const QString &name)
{
    // The table comes first so that an abbreviation like "SpX" becomes "SpaceX" and is not
    // returned as it stands by the length check below.
    if (const auto known = lookUp(agencyShortNames(), abbrev))
        return *known;
    // "KhSC" has no short name in the table but is 4 characters long, so it is returned unchanged.
    // One of 12 characters still passes, while one of 13 falls through to the name.
    if (!abbrev.isEmpty() && abbrev.size() <= maxAbbrevAsShortName)
        return abbrev;
    return name;
}

QString agencyDisplayName(const QString &abbrev, const QString &name)
{
    // Unlike agencyShortName, an unlisted abbreviation is never shown here; the full name is.
    // "KhSC" is listed in this table and gives «Центр Хруничева».
    return lookUp(agencyDisplayNames(), abbrev).value_or(name);
}

QString agencyTypeLabel(const QString &type)
{
    // The service's own type text is the fallback, so a type added by the service is still shown,
    // only untranslated.
    return lookUp(agencyTypes(), type).value_or(type);
}
