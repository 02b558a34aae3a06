#include "fixture_loader.h"

#include "local_pictures.h"

#include "core/qml/record_list_model.h"

#include "features/launches/data/launch.h"
#include "features/news/data/news_models.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMetaProperty>
#include <QQmlEngine>

FixtureLoader::FixtureLoader(QString fixturesDir, QString picturesUrl, QObject *parent)
    : QObject(parent)
    , m_dir(std::move(fixturesDir))
    , m_picturesUrl(std::move(picturesUrl))
{
}

QJsonDocument FixtureLoader::read(const QString &path) const
{
    QFile file(m_dir + QLatin1Char('/') + path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("fixture not found: %s", qPrintable(file.fileName()));
        return {};
    }
    return withLocalPictures(QJsonDocument::fromJson(file.readAll()), m_picturesUrl);
}

QVariant FixtureLoader::json(const QString &path) const
{
    return read(path).toVariant();
}

QVariantList FixtureLoader::articles(const QString &path) const
{
    QVariantList list;
    for (const QJsonValue &item : read(path).object().value(QLatin1String("results")).toArray())
        list << QVariant::fromValue(Article::fromJson(item.toObject()));
    return list;
}

QVariant FixtureLoader::launchFrom(const QVariantMap &json) const
{
    return QVariant::fromValue(Launch::fromJson(QJsonObject::fromVariantMap(json)));
}

QVariant FixtureLoader::articleFrom(const QVariantMap &json) const
{
    return QVariant::fromValue(Article::fromJson(QJsonObject::fromVariantMap(json)));
}

QVariantList FixtureLoader::launches(const QString &path) const
{
    const QJsonObject root = read(path).object();
    QVariantList list;
    if (root.contains(QLatin1String("results"))) {
        for (const QJsonValue &item : root.value(QLatin1String("results")).toArray())
            list << QVariant::fromValue(Launch::fromJson(item.toObject()));
    } else if (!root.isEmpty()) {
        list << QVariant::fromValue(Launch::fromJson(root));
    }
    return list;
}

QVariant FixtureLoader::launch(const QString &path, int index) const
{
    const QVariantList list = launches(path);
    return index >= 0 && index < list.size() ? list.at(index) : QVariant();
}

QString FixtureLoader::picture(const QString &name) const
{
    return m_picturesUrl + name;
}

QObject *FixtureLoader::listModel(const QString &role, const QVariantList &records)
{
    QList<ListRow> rows;
    for (const QVariant &record : records) {
        const QMetaObject *type = record.metaType().metaObject();
        const int id = type ? type->indexOfProperty("id") : -1;
        const QString key = id >= 0 ? type->property(id).readOnGadget(record.constData()).toString()
                                    : QString::number(rows.size());
        rows.append({key, record});
    }
    auto *model = new RecordListModel(role.toUtf8(), this);
    model->setFeed({nullptr, nullptr, [rows] { return rows; }});
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}
