#include "features/subscriptions/presentation/subscription_views.h"

#include "core/utils/plural.h"

#include <QVariantMap>

namespace SubscriptionViews {

QString countTag(int total)
{
    return countLabel(total, QStringLiteral("подписка"), QStringLiteral("подписки"), QStringLiteral("подписок"));
}

QString launchCount(qint64 count)
{
    return countLabel(count, QStringLiteral("запуск"), QStringLiteral("запуска"), QStringLiteral("запусков"));
}

QString agencySubtitle(const Agency &agency)
{
    return agency.typeLabel() + QLatin1Char('\n') + launchCount(agency.totalLaunchCount().value_or(0));
}

QString agencyOrigin(const Agency &agency)
{
    QStringList parts{agency.typeLabel()};
    for (const Country &country : agency.countries())
        parts.append(country.name());
    return parts.join(QStringLiteral(" • "));
}

QVariantList agencySpecs(const Agency &agency)
{
    QVariantList specs;
    const auto add = [&specs](const QString &label, const QString &value) {
        specs.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}});
    };
    const auto addNumber = [&add](const QString &label, const std::optional<qint64> &value) {
        if (value)
            add(label, QString::number(*value));
    };
    const auto addText = [&add](const QString &label, const std::optional<QString> &value) {
        if (value && !value->isEmpty())
            add(label, *value);
    };
    addNumber(QStringLiteral("Всего запусков"), agency.totalLaunchCount());
    addNumber(QStringLiteral("Успешных"), agency.successfulLaunches());
    addNumber(QStringLiteral("Запланировано"), agency.pendingLaunches());
    addNumber(QStringLiteral("Основано"), agency.foundingYear());
    addText(QStringLiteral("Ракеты"), agency.launchers());
    addText(QStringLiteral("Корабли"), agency.spacecraft());
    return specs;
}

QString padPlace(const Pad &pad)
{
    if (pad.location())
        return pad.location()->name();
    if (pad.country())
        return pad.country()->name();
    return {};
}

QString padPicture(const Pad &pad)
{
    if (pad.image() && !pad.image()->thumbnailUrl().isEmpty())
        return pad.image()->thumbnailUrl();
    return pad.mapImage().value_or(QString());
}

QString toggleLabel(bool followed, const QString &name)
{
    return followed ? QStringLiteral("Отписаться от %1").arg(name) : QStringLiteral("Подписаться на %1").arg(name);
}

} // namespace SubscriptionViews
