#pragma once

#include "core/theme/app_color_scheme.h"
#include "features/launches/data/launch.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the launch detail screen shows and decides, as properties of the screen: the page
// sets the launch, the loading state, the clock and the header's height, and every view of
// the page binds to what follows from them.
class LaunchDetailScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // What the page is given.
    Q_PROPERTY(QVariant launch READ launch WRITE setLaunch NOTIFY launchChanged)
    Q_PROPERTY(bool detailed READ detailed WRITE setDetailed NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY stateChanged)
    Q_PROPERTY(bool useUtc READ useUtc WRITE setUseUtc NOTIFY textsChanged)
    Q_PROPERTY(QDateTime now READ now WRITE setNow NOTIFY nowChanged)
    Q_PROPERTY(AppColorScheme scheme READ scheme WRITE setScheme NOTIFY textsChanged)
    // The collapsing header: the height it has now, between the toolbar's and the open one.
    Q_PROPERTY(double headerHeight READ headerHeight WRITE setHeaderHeight NOTIFY geometryChanged)
    Q_PROPERTY(double toolbarHeight READ toolbarHeight WRITE setToolbarHeight NOTIFY geometryChanged)
    Q_PROPERTY(double expandedHeight READ expandedHeight WRITE setExpandedHeight NOTIFY geometryChanged)

    // What the screen shows as a whole, and its fixed parts.
    Q_PROPERTY(Phase phase READ phase NOTIFY stateChanged)
    Q_PROPERTY(bool detailsLoading READ detailsLoading NOTIFY stateChanged)
    // Follows the clock: at lift-off the open page turns to its past look by itself.
    Q_PROPERTY(bool canSubscribe READ canSubscribe NOTIFY subscribableChanged)
    Q_PROPERTY(HeaderBadge headerBadge READ headerBadge NOTIFY subscribableChanged)
    Q_PROPERTY(BottomBar bottomBar READ bottomBar NOTIFY subscribableChanged)
    Q_PROPERTY(double expansion READ expansion NOTIFY geometryChanged)
    Q_PROPERTY(bool collapsed READ collapsed NOTIFY geometryChanged)
    Q_PROPERTY(double toolbarTitleOpacity READ toolbarTitleOpacity NOTIFY geometryChanged)

    // Texts of the launch, in the summary and the four tabs.
    Q_PROPERTY(QString heroTag READ heroTag NOTIFY textsChanged)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY textsChanged)
    Q_PROPERTY(QString shareText READ shareText NOTIFY textsChanged)
    Q_PROPERTY(QString shareCopiedText READ shareCopiedText CONSTANT)
    Q_PROPERTY(QStringList summaryTags READ summaryTags NOTIFY textsChanged)
    Q_PROPERTY(QString dateCaption READ dateCaption NOTIFY textsChanged)
    Q_PROPERTY(QString timeCellValue READ timeCellValue NOTIFY textsChanged)
    Q_PROPERTY(QString placeCellValue READ placeCellValue NOTIFY textsChanged)
    Q_PROPERTY(QString windowText READ windowText NOTIFY textsChanged)
    Q_PROPERTY(QString precisionLine READ precisionLine NOTIFY textsChanged)
    Q_PROPERTY(bool hasWeather READ hasWeather NOTIFY textsChanged)
    Q_PROPERTY(QColor weatherColor READ weatherColor NOTIFY textsChanged)
    Q_PROPERTY(QString weatherText READ weatherText NOTIFY textsChanged)
    Q_PROPERTY(QString rocketLine READ rocketLine NOTIFY textsChanged)
    Q_PROPERTY(QString updatesCountLabel READ updatesCountLabel NOTIFY textsChanged)
    // [{label, value}] for the figures grids.
    Q_PROPERTY(QVariantList rocketSpecs READ rocketSpecs NOTIFY textsChanged)
    Q_PROPERTY(QString rocketSpecsTitle READ rocketSpecsTitle NOTIFY textsChanged)
    Q_PROPERTY(QVariantList missionSpecs READ missionSpecs NOTIFY textsChanged)
    // [{stage, title, line}] and [{payload, title, line}]: the records with their two lines.
    Q_PROPERTY(QVariantList stageRows READ stageRows NOTIFY textsChanged)
    Q_PROPERTY(QVariantList payloadRows READ payloadRows NOTIFY textsChanged)
    Q_PROPERTY(QString providerLine READ providerLine NOTIFY textsChanged)
    Q_PROPERTY(QString padLaunchesLabel READ padLaunchesLabel NOTIFY textsChanged)

public:
    enum Phase { LaunchPhase, SkeletonPhase, ErrorPhase };
    Q_ENUM(Phase)
    enum HeaderBadge { LiveBadge, RelativeTimeBadge, StatusBadge };
    Q_ENUM(HeaderBadge)
    enum BottomBar { SubscribeBar, SubscribeWithPlayBar, SubscribeWithLiveBar, WatchRecordingBar, FinishedBar };
    Q_ENUM(BottomBar)

    using QObject::QObject;

    QVariant launch() const { return m_launchValue; }
    void setLaunch(const QVariant &launch);
    bool detailed() const { return m_detailed; }
    void setDetailed(bool detailed);
    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    bool useUtc() const { return m_useUtc; }
    void setUseUtc(bool useUtc);
    QDateTime now() const { return m_now; }
    void setNow(const QDateTime &now);
    AppColorScheme scheme() const { return m_scheme; }
    void setScheme(const AppColorScheme &scheme);
    double headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(double height);
    double toolbarHeight() const { return m_toolbarHeight; }
    void setToolbarHeight(double height);
    double expandedHeight() const { return m_expandedHeight; }
    void setExpandedHeight(double height);

    Phase phase() const;
    bool detailsLoading() const;
    bool canSubscribe() const { return m_canSubscribe; }
    HeaderBadge headerBadge() const;
    BottomBar bottomBar() const;
    double expansion() const;
    bool collapsed() const;
    double toolbarTitleOpacity() const;

    QString heroTag() const;
    QColor statusColor() const;
    QString shareText() const;
    QString shareCopiedText() const;
    QStringList summaryTags() const;
    QString dateCaption() const;
    QString timeCellValue() const;
    QString placeCellValue() const;
    QString windowText() const;
    QString precisionLine() const;
    bool hasWeather() const;
    QColor weatherColor() const;
    QString weatherText() const;
    QString rocketLine() const;
    QString updatesCountLabel() const;
    QVariantList rocketSpecs() const;
    QString rocketSpecsTitle() const;
    QVariantList missionSpecs() const;
    QVariantList stageRows() const;
    QVariantList payloadRows() const;
    QString providerLine() const;
    QString padLaunchesLabel() const;

    // The snack bar's word once a follow or unfollow is saved.
    Q_INVOKABLE QString subscribeSnackText(bool nowSubscribed) const;

signals:
    void launchChanged();
    void stateChanged();
    void nowChanged();
    void subscribableChanged();
    void geometryChanged();
    void textsChanged();

private:
    void updateSubscribable();

    QVariant m_launchValue;
    std::optional<Launch> m_launch;
    bool m_detailed = false;
    bool m_loading = false;
    bool m_useUtc = false;
    QDateTime m_now;
    AppColorScheme m_scheme;
    bool m_canSubscribe = false;
    double m_headerHeight = 0;
    double m_toolbarHeight = 0;
    double m_expandedHeight = 0;
};
