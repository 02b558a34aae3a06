#pragma once

#include "core/theme/app_color_scheme.h"
#include "features/launches/data/launch.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// What the webcast screen shows and decides, as properties of the screen: the body sets the
// launch, the UTC switch and the instant it was built, and its views bind to what follows.
class WebcastScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // A launch record, or undefined.
    Q_PROPERTY(QVariant launch READ launch WRITE setLaunch NOTIFY textsChanged)
    Q_PROPERTY(bool useUtc READ useUtc WRITE setUseUtc NOTIFY textsChanged)
    // The header's marker is decided when the screen is built, not on every clock tick.
    Q_PROPERTY(QDateTime builtAt READ builtAt WRITE setBuiltAt NOTIFY textsChanged)
    Q_PROPERTY(AppColorScheme scheme READ scheme WRITE setScheme NOTIFY textsChanged)

    Q_PROPERTY(Marker marker READ marker NOTIFY textsChanged)
    // «Через 3 часа» in the countdown marker.
    Q_PROPERTY(QString startsIn READ startsIn NOTIFY textsChanged)
    Q_PROPERTY(QString relatedNewsQuery READ relatedNewsQuery NOTIFY textsChanged)
    Q_PROPERTY(QString sourcesCaption READ sourcesCaption NOTIFY textsChanged)
    // The rows under "Другие трансляции": [{url, label}].
    Q_PROPERTY(QVariantList otherVideoRows READ otherVideoRows NOTIFY textsChanged)
    // The primary video card's button.
    Q_PROPERTY(QString openVideoLabel READ openVideoLabel NOTIFY textsChanged)
    Q_PROPERTY(QString broadcasterLine READ broadcasterLine NOTIFY textsChanged)
    Q_PROPERTY(QString broadcastDescription READ broadcastDescription NOTIFY textsChanged)
    Q_PROPERTY(QString startStatValue READ startStatValue NOTIFY textsChanged)
    Q_PROPERTY(QString startStatCaption READ startStatCaption NOTIFY textsChanged)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY textsChanged)

public:
    enum Marker { LiveMarker, CountdownMarker, RecordingMarker };
    Q_ENUM(Marker)

    using QObject::QObject;

    QVariant launch() const { return m_launchValue; }
    void setLaunch(const QVariant &launch);
    bool useUtc() const { return m_useUtc; }
    void setUseUtc(bool useUtc);
    QDateTime builtAt() const { return m_builtAt; }
    void setBuiltAt(const QDateTime &builtAt);
    AppColorScheme scheme() const { return m_scheme; }
    void setScheme(const AppColorScheme &scheme);

    Marker marker() const;
    QString startsIn() const;
    QString relatedNewsQuery() const;
    QString sourcesCaption() const;
    QVariantList otherVideoRows() const;
    QString openVideoLabel() const;
    QString broadcasterLine() const;
    QString broadcastDescription() const;
    QString startStatValue() const;
    QString startStatCaption() const;
    QColor statusColor() const;

signals:
    void textsChanged();

private:
    QVariant m_launchValue;
    std::optional<Launch> m_launch;
    bool m_useUtc = false;
    QDateTime m_builtAt;
    AppColorScheme m_scheme;
};
