#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <optional>
#include <utility>

class QTcpSocket;

// A local double of the launch and news services on 127.0.0.1. It answers GET requests
// with fixture bodies chosen by path and query, counts what it receives, and misbehaves
// on demand. One port serves both services: their paths do not overlap. It also serves
// the pictures under the fixtures' pictures/ folder at /pictures/<name>, and every JSON
// answer it sends names those pictures instead of the outside ones it was recorded with.
class FakeServices : public QObject
{
    Q_OBJECT
public:
    enum class Fault {
        None,
        RateLimited,      // 429
        Unavailable,      // 503
        NotFound,         // 404
        Slow,             // the normal answer after slowDelayMs
        NoAnswer,         // reads the request and never answers
        ConnectionRefused,// stops listening
        NotJson,          // 200 with an HTML body
        TruncatedBody,    // announces the whole body, sends half of it, closes
        JsonList,         // 200 with "[]"
        Trickle,          // the normal answer, its body one byte every trickleIntervalMs
    };

    // One request as a form-reading server understands it: the path as sent and the query's
    // parameters decoded ('+' is a space, then %XX), in order.
    struct ReceivedRequest
    {
        QString path;
        QList<std::pair<QString, QString>> parameters;

        // The decoded values given for `name`.
        QStringList values(const QString &name) const;
    };

    // How the service now sees one launch: every answer that holds it (lists, its detail, the
    // id filter) says so. A member left empty keeps the recorded value.
    struct LaunchChange
    {
        std::optional<QDateTime> net;
        std::optional<QString> statusAbbrev; // "Go", "TBD", "Hold", …
    };

    explicit FakeServices(QString fixturesDir, QObject *parent = nullptr);

    // Listens on 127.0.0.1; port 0 picks a free one.
    bool start(quint16 port = 0);
    quint16 port() const { return m_port; }
    // "http://127.0.0.1:<port>", the base address of both services.
    QString baseUrl() const;
    // "http://127.0.0.1:<port>/pictures/", where the local pictures are served.
    QString picturesUrl() const;
    // "http://127.0.0.1:<port>/hidden/", the addresses hostile texts hide in their markup.
    QString hiddenUrl() const;

    // Every JSON answer with its readable texts wrapped in markup (see hostile_texts.h).
    void setHostileTexts(bool on) { m_hostileTexts = on; }
    // The requests received for an address that a hostile text hid.
    QStringList hiddenRequests() const;

    // Answers `target` (a path, or a path with its exact encoded query) with `body`;
    // a target with a query wins over the bare path.
    void setResponse(const QString &target, const QByteArray &body, int status = 200);
    void clearResponses()
    {
        m_responses.clear();
        m_launchChanges.clear();
    }
    void changeLaunch(const QString &id, const LaunchChange &change) { m_launchChanges.insert(id, change); }
    // The launch list answers its `id` filter (ids joined by commas) from the upcoming and the
    // previous lists; when not `honoured`, it ignores the filter as an older service would.
    void setIdFilterHonoured(bool honoured) { m_idFilterHonoured = honoured; }
    void setFault(Fault fault);
    void setSlowDelayMs(int ms) { m_slowDelayMs = ms; }
    void setTrickleIntervalMs(int ms) { m_trickleIntervalMs = ms; }

    int requestCount() const { return m_targets.size(); }
    // Every request target received, in order ("/v4/articles/?limit=30&...").
    const QStringList &requestTargets() const { return m_targets; }
    const QList<ReceivedRequest> &receivedRequests() const { return m_received; }
    void resetCounts()
    {
        m_targets.clear();
        m_received.clear();
    }

    static bool faultFromName(const QString &name, Fault *fault);

private:
    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json; charset=utf-8";
    };

    void onNewConnection();
    void onRequest(QTcpSocket *socket, const QString &target);
    Response responseFor(const QString &target) const;
    Response chosenResponse(const QString &target) const;
    QByteArray withOwnPicturesAndTexts(const QByteArray &body) const;
    QByteArray withLaunchChanges(const QByteArray &body) const;
    Response launchesWithIds(const QStringList &ids) const;
    Response fixture(const QString &relativePath) const;
    Response picture(const QString &name) const;
    void send(QTcpSocket *socket, const Response &response, bool truncated = false);
    void trickle(QTcpSocket *socket, const Response &response);
    Response control(const QString &target);

    QString m_fixturesDir;
    QTcpServer m_server;
    quint16 m_port = 0;
    Fault m_fault = Fault::None;
    int m_slowDelayMs = 2000;
    int m_trickleIntervalMs = 100;
    bool m_hostileTexts = false;
    QHash<QString, Response> m_responses;
    QHash<QString, LaunchChange> m_launchChanges;
    bool m_idFilterHonoured = true;
    QStringList m_targets;
    QList<ReceivedRequest> m_received;
};
