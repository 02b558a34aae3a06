#include "features/launches/presentation/launch_detail_texts.h"

#include "core/utils/dates.h"
#include "core/utils/plural.h"
#include "features/launches/data/launch_labels.h"

#include <algorithm>
#include <cmath>

namespace LaunchDetailTexts {

namespace {

const QString dot = QStringLiteral(" • ");

} // namespace

Phase phase(bool hasLaunch, bool detailLoading)
{
    if (hasLaunch)
        return Phase::Launch;
    return detailLoading ? Phase::Skeleton : Phase::Error;
}

bool detailsLoading(bool detailed, bool detailLoading)
{
    return !detailed && detailLoading;
}

HeaderBadge headerBadge(bool webcastLive, bool canSubscribe)
{
    if (webcastLive)
        return HeaderBadge::Live;
    return canSubscribe ? HeaderBadge::RelativeTime : HeaderBadge::Status;
}

BottomBar bottomBar(bool canSubscribe, bool hasVideo, bool webcastLive)
{
    const bool video = hasVideo || webcastLive;
    if (!canSubscribe)
        return video ? BottomBar::WatchRecording : BottomBar::Finished;
    if (!video)
        return BottomBar::Subscribe;
    return webcastLive ? BottomBar::SubscribeWithLive : BottomBar::SubscribeWithPlay;
}

double expansion(double height, double minHeight, double maxHeight)
{
    if (maxHeight <= minHeight)
        return 0;
    return std::clamp((height - minHeight) / (maxHeight - minHeight), 0.0, 1.0);
}

bool isCollapsed(double expansion)
{
    return expansion < 0.35;
}

double toolbarTitleOpacity(double expansion)
{
    return std::clamp(1.0 - 2.5 * expansion, 0.0, 1.0);
}

QString subscribeSnackText(bool nowSubscribed)
{
    return nowSubscribed ? QStringLiteral("Подписка оформлена. Напомним перед стартом.")
                         : QStringLiteral("Подписка отменена");
}

QString shareCopiedText()
{
    return QStringLiteral("Ссылка на запуск скопирована");
}

QString launchPageAddress(const QString &base, const QString &slug)
{
    QString root = base;
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root + QStringLiteral("/launch/") + slug;
}

QString shareText(const Launch &launch, bool utc, const QString &base)
{
    return launch.displayTitle() + QStringLiteral(" — ") + Dates::dateTimeLine(launch.net(), utc)
        + QLatin1Char('\n') + launchPageAddress(base, launch.slug());
}

QStringList summaryTags(const Launch &launch)
{
    QStringList tags;
    if (launch.provider())
        tags << launch.provider()->shortName();
    tags << launch.rocketName();
    if (const auto mission = launch.mission()) {
        tags << mission->typeLabel();
        const auto orbit = mission->orbitAbbrev();
        if (orbit && !orbit->isEmpty() && *orbit != QStringLiteral("N/A"))
            tags << *orbit;
    }
    return tags;
}

QString timeCellValue(const QDateTime &instant, bool utc)
{
    return Dates::time(instant, utc) + QStringLiteral(" (") + Dates::zoneLabel(utc) + QLatin1Char(')');
}

QString placeCellValue(const Launch &launch)
{
    const auto pad = launch.pad();
    if (!pad)
        return QStringLiteral("Не указана");
    std::optional<Country> country = pad->location() ? pad->location()->country() : std::nullopt;
    if (!country)
        country = pad->country();
    if (!country)
        return pad->shortPlace();
    return pad->shortPlace() + QStringLiteral(", ") + country->label();
}

QString windowText(const Launch &launch, bool utc)
{
    if (!launch.windowStart() || !launch.windowEnd())
        return {};
    return Dates::full(*launch.windowStart(), utc) + QStringLiteral(" — ") + Dates::time(*launch.windowEnd(), utc)
        + QStringLiteral(" (") + Dates::zoneLabel(utc) + QLatin1Char(')');
}

QString precisionLabel(const QString &code)
{
    static const QList<std::pair<QStringList, QString>> labels = {
        {{QStringLiteral("SEC")}, QStringLiteral("до секунды")},
        {{QStringLiteral("MIN")}, QStringLiteral("до минуты")},
        {{QStringLiteral("HR")}, QStringLiteral("до часа")},
        {{QStringLiteral("DAY")}, QStringLiteral("до дня")},
        {{QStringLiteral("WK")}, QStringLiteral("до недели")},
        {{QStringLiteral("M"), QStringLiteral("MON")}, QStringLiteral("до месяца")},
        {{QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("Q3"), QStringLiteral("Q4")},
         QStringLiteral("до квартала")},
        {{QStringLiteral("H1"), QStringLiteral("H2")}, QStringLiteral("до полугодия")},
        {{QStringLiteral("Y"), QStringLiteral("YR")}, QStringLiteral("до года")},
    };
    for (const auto &[codes, label] : labels) {
        if (codes.contains(code))
            return label;
    }
    return code;
}

QString precisionLine(const Launch &launch)
{
    const auto code = launch.netPrecision();
    if (!code)
        return {};
    return QStringLiteral("Точность даты: ") + precisionLabel(*code);
}

QColor weatherColor(qint64 probability)
{
    if (probability < 40)
        return QColor::fromRgba(0xFFE5484D);
    if (probability < 70)
        return QColor::fromRgba(0xFFE9A23B);
    return QColor::fromRgba(0xFF1FB57A);
}

QString weatherText(qint64 probability)
{
    return QStringLiteral("%1% благоприятно").arg(probability);
}

QString rocketLine(const RocketConfiguration &configuration)
{
    QStringList parts;
    if (configuration.family())
        parts << QStringLiteral("Семейство ") + *configuration.family();
    if (configuration.reusable())
        parts << QStringLiteral("многоразовая");
    if (configuration.totalLaunchCount())
        parts << countLabel(*configuration.totalLaunchCount(), QStringLiteral("запуск"), QStringLiteral("запуска"),
                            QStringLiteral("запусков"));
    return parts.join(dot);
}

QString updatesCountLabel(qint64 count)
{
    return countLabel(count, QStringLiteral("запись"), QStringLiteral("записи"), QStringLiteral("записей"));
}

QString formatNumber(double value)
{
    if (value == std::floor(value))
        return QString::number(qint64(value));
    return QString::number(value, 'f', 1);
}

QList<Spec> rocketSpecs(const std::optional<RocketConfiguration> &configuration)
{
    QList<Spec> specs;
    if (!configuration)
        return specs;
    const RocketConfiguration &c = *configuration;
    const auto measured = [&](const QString &label, const std::optional<double> &value, const QString &unit,
                              bool zeroShown) {
        if (value && (zeroShown || *value > 0))
            specs.append({label, formatNumber(*value) + unit});
    };
    measured(QStringLiteral("Высота"), c.length(), QStringLiteral(" м"), true);
    measured(QStringLiteral("Диаметр"), c.diameter(), QStringLiteral(" м"), true);
    measured(QStringLiteral("Стартовая масса"), c.launchMass(), QStringLiteral(" т"), true);
    measured(QStringLiteral("Тяга на старте"), c.toThrust(), QStringLiteral(" кН"), true);
    measured(QStringLiteral("На НОО"), c.leoCapacity(), QStringLiteral(" кг"), false);
    measured(QStringLiteral("На ГПО"), c.gtoCapacity(), QStringLiteral(" кг"), false);
    if (c.launchCost() && *c.launchCost() > 0)
        specs.append({QStringLiteral("Стоимость пуска"), QStringLiteral("$") + compactNumber(*c.launchCost())});
    if (c.maidenFlight())
        specs.append({QStringLiteral("Первый полёт"), *c.maidenFlight()});
    if (c.totalLaunchCount())
        specs.append({QStringLiteral("Всего пусков"), QString::number(*c.totalLaunchCount())});
    if (c.successfulLaunches())
        specs.append({QStringLiteral("Успешных"), QString::number(*c.successfulLaunches())});
    return specs;
}

QString rocketSpecsTitle(const std::optional<RocketConfiguration> &configuration)
{
    const QString name = configuration ? configuration->fullName() : QString();
    return QStringLiteral("Характеристики ") + (name.isEmpty() ? QStringLiteral("ракеты") : name);
}

QString stageTitle(const LauncherStage &stage)
{
    QString title = QStringLiteral("Ускоритель ") + stage.serialNumber();
    if (stage.flightNumber())
        title += QStringLiteral(" • полёт №") + QString::number(*stage.flightNumber());
    return title;
}

QString stageLine(const LauncherStage &stage)
{
    QStringList parts;
    parts << (stage.reused() ? QStringLiteral("повторное использование") : QStringLiteral("новый"));
    if (stage.landingLocation())
        parts << QStringLiteral("посадка: ") + *stage.landingLocation();
    if (stage.landingType())
        parts << *stage.landingType();
    return parts.join(dot);
}

QString payloadTitle(const PayloadFlight &payload)
{
    if (payload.amount() && *payload.amount() >= 2)
        return payload.name() + QStringLiteral(" × ") + QString::number(*payload.amount());
    return payload.name();
}

QString payloadLine(const PayloadFlight &payload)
{
    QStringList parts;
    parts << payload.type();
    if (payload.manufacturer())
        parts << *payload.manufacturer();
    if (payload.destination())
        parts << *payload.destination();
    if (payload.mass())
        parts << QString::number(qint64(std::llround(*payload.mass()))) + QStringLiteral(" кг");
    return parts.join(dot);
}

QList<Spec> missionSpecs(const Launch &launch)
{
    QList<Spec> specs;
    const auto mission = launch.mission();
    if (!mission)
        return specs;
    specs.append({QStringLiteral("Название"), mission->name()});
    specs.append({QStringLiteral("Тип"), missionTypeLabel(mission->type())});
    specs.append({QStringLiteral("Орбита"), orbitLabel(mission->orbitAbbrev(), mission->orbitName())});
    if (launch.orbitalLaunchAttemptCount())
        specs.append({QStringLiteral("Орбитальный пуск №"), QString::number(*launch.orbitalLaunchAttemptCount())});
    return specs;
}

QString providerLine(const Agency &agency)
{
    QStringList parts;
    parts << agency.typeLabel();
    if (agency.foundingYear())
        parts << QStringLiteral("с ") + QString::number(*agency.foundingYear());
    if (agency.totalLaunchCount())
        parts << countLabel(*agency.totalLaunchCount(), QStringLiteral("запуск"), QStringLiteral("запуска"),
                            QStringLiteral("запусков"));
    return parts.join(dot);
}

QString padLaunchesLabel(const Pad &pad)
{
    if (!pad.totalLaunchCount())
        return {};
    return countLabel(*pad.totalLaunchCount(), QStringLiteral("запуск с площадки"),
                      QStringLiteral("запуска с площадки"), QStringLiteral("запусков с площадки"));
}

} // namespace LaunchDetailTexts
