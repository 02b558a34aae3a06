/*
 * Serves canned HTTP answers on the loopback interface and can spoil them on demand. Bytes are
 * gathered per connection until the header is complete; then onRequest either runs a control
 * command or records the target and acts on the current fault. Normal answers come from
 * responseFor, which picks a set response, a picture or a fixture and rewrites JSON bodies. send
 * and trickle write the answer and close the connection, so each connection carries one request.
 * start has to succeed before the addresses built by baseUrl hold a usable port.
 */
#include "fake_services.h"

#include "hostile_texts.h"
#include "local_pictures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace {

const QHash<QString, FakeServices::Fault> &faultNames()
{
    // Built once and returned by reference, so the iterators faultFromName gets from separate
    // calls belong to the same hash and can be compared.
    static const QHash<QString, FakeServices::Fault> names{
        {"none", FakeServices::Fault::None},
        {"429", FakeServices::Fault::RateLimited},
        {"503", FakeServices::Fault::Unavailable},
        {"404", FakeServices::Fault::NotFound},
        {"slow", FakeServices::Fault::Slow},
        {"no-answer", FakeServices::Fault::NoAnswer},
        {"refused", FakeServices::Fault::ConnectionRefused},
        {"not-json", FakeServices::Fault::NotJson},
        {"truncated", FakeServices::Fault::TruncatedBody},
        {"json-list", FakeServices::Fault::JsonList},
        {"trickle", FakeServices::Fault::Trickle},
    };
    return names;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    case 503: return "Service Unavailable";
    // Reached by the 500 for a missing fixture and by other codes given to setResponse.
    default: return "Status";
    }
}

// The recorded single launches, by id; any other id is unknown to the double.
const QHash<QString, QString> &detailFixtures()
{
    static const QHash<QString, QString> byId{
        {"e3df2ecd-c239-472f-95e4-2b89b4f75800", "ll2/launch_detailed_sputnik1.json"},
        {"9d12fbac-53de-4517-9191-4697fbc07dd2", "ll2/launch_detailed_falcon9_starlink_6-99.json"},
    };
    return byId;
}

// The size is passed apart from the body because send announces the full length even when it
// writes only half.
QByteArray responseHead(int status, const QByteArray &contentType, qsizetype bodySize)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\nContent-Type: " + contentType
        + "\r\nContent-Length: " + QByteArray::number(bodySize) + "\r\nConnection: close\r\n\r\n";
}

QString formDecode(QByteArray encoded)
{
    // '+' has to be replaced before percent decoding, or an encoded plus would turn into a space:
    // "a+b%2Bc" becomes "a b+c".
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded.replace('+', ' ')));
}

FakeServices::ReceivedRequest decodeRequest(const QString &target)
{
    FakeServices::ReceivedRequest request;
    const qsizetype mark = target.indexOf(u'?');
    // Without a '?' mark is -1, and left(-1) returns the whole string, so the path is complete
    // before the early return.
    request.path = target.left(mark);
    if (mark < 0)
        return request;
    // The raw query is split before decoding, so an encoded "%26" or "%3D" stays inside its value:
    // "q=a%26b" is one parameter with the value "a&b".
    for (const QByteArray &pair : target.mid(mark + 1).toLatin1().split('&')) {
        const qsizetype equals = pair.indexOf('=');
        request.parameters.append({formDecode(pair.left(equals)), equals < 0 ? QString() : formDecode(pair.mid(equals + 1))});
    }
    return request;
}

} // namespace

// Names match exactly, case included. A repeated parameter gives several entries and an absent one
// gives an empty list.
QStringList FakeServices::ReceivedRequest::values(const QString &name) const
{
    QStringList found;
    for (const auto &[key, value] : parameters)
        if (key == name)
            found.append(value);
    return found;
}

FakeServices::FakeServices(QString fixturesDir, QObject *parent)
    : QObject(parent), m_fixturesDir(std::move(fixturesDir))
{
    connect(&m_server, &QTcpServer::newConnection, this, &FakeServices::onNewConnection);
}

bool FakeServices::start(quint16 port)
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        return false;
    // Read back from the server because port 0 lets the system choose. It is kept after the
    // listener closes, so setFault can reopen the same port.
    m_port = m_server.serverPort();
    return true;
}

QString FakeServices::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString FakeServices::picturesUrl() const
{
    return baseUrl() + QStringLiteral("/pictures/");
}

QString FakeServices::hiddenUrl() const
{
    return baseUrl() + QStringLiteral("/hidden/");
}

void FakeServices::setResponse(const QString &target, const QByteArray &body, int status)
{
    // A second call for the same target replaces the first. The content type stays JSON, so
    // responseFor still rewrites a body that parses.
    m_responses.insert(target, Response{status, body});
}

void FakeServices::setFault(Fault fault)
{
    m_fault = fault;
    // Closing the listener refuses new connections, control requests included, so the way back is
    // a setFault call inside the process. Any other fault reopens the old port, which keeps base
    // addresses already handed out valid; m_port is 0 until start succeeds, and then there is
    // nothing to reopen.
    if (fault == Fault::ConnectionRefused)
        m_server.close();
    else if (!m_server.isListening() && m_port != 0)
        m_server.listen(QHostAddress::LocalHost, m_port);
}

bool FakeServices::faultFromName(const QString &name, Fault *fault)
{
    const auto found = faultNames().constFind(name);
    // An unknown name leaves *fault untouched, so callers may read it only after true.
    if (found == faultNames().cend())
        return false;
    *fault = *found;
    return true;
}

void FakeServices::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is drained.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // A header may arrive in pieces; the unfinished part waits in the socket's "buffer"
            // property until the blank line is seen.
            QByteArray received = socket->property("buffer").toByteArray() + socket->readAll();
            const int headerEnd = received.indexOf("\r\n\r\n");
            if (headerEnd < 0) {
                socket->setProperty("buffer", received);
                return;
            }
            socket->setProperty("buffer", QByteArray());
            // "GET /v4/articles/ HTTP/1.1" splits into three parts, the second being the target. A
            // line with fewer than two parts passes on an empty target.
            const QList<QByteArray> requestLine = received.left(received.indexOf("\r\n")).split(' ');
            onRequest(socket, requestLine.size() >= 2 ? QString::fromLatin1(requestLine.at(1)) : QString());
        });
    }
}

void FakeServices::onRequest(QTcpSocket *socket, const QString &target)
{
    // Control requests are handled before recording and before the fault, so they stay out of the
    // counts and still get answers under faults such as NoAnswer.
    if (target.startsWith(QLatin1String("/__fake/"))) {
        send(socket, control(target));
        return;
    }
    // Both lists grow together, so the same index means the same request in each.
    m_targets.append(target);
    m_received.append(decodeRequest(target));
    switch (m_fault) {
    case Fault::None:
        send(socket, responseFor(target));
        return;
    case Fault::RateLimited:
        send(socket, {429, R"({"detail":"Request was throttled."})"});
        return;
    case Fault::Unavailable:
        send(socket, {503, R"({"detail":"Service unavailable."})"});
        return;
    case Fault::NotFound:
        send(socket, {404, R"({"detail":"Not found."})"});
        return;
    case Fault::Slow: {
        // The answer is fixed now, so changes made during the delay do not affect it. The socket
        // is the timer's context, so the delayed send is dropped once the socket is deleted.
        const Response response = responseFor(target);
        QTimer::singleShot(m_slowDelayMs, socket, [this, socket, response] { send(socket, response); });
        return;
    }
    case Fault::NoAnswer:
    case Fault::ConnectionRefused: // a connection accepted before the listener closed
        return;
    case Fault::NotJson:
        send(socket, {200, "<html><body>Bad gateway</body></html>"});
        return;
    case Fault::TruncatedBody:
        send(socket, responseFor(target), true);
        return;
    case Fault::JsonList:
        send(socket, {200, "[]"});
        return;
    case Fault::Trickle:
        trickle(socket, responseFor(target));
        return;
    }
}

FakeServices::Response FakeServices::responseFor(const QString &target) const
{
    const ReceivedRequest request = decodeRequest(target);
    const QStringList ids = request.values(QStringLiteral("id"));
    // Only the first id parameter is read, and it is split at commas. With the filter off, the
    // same target falls through to the plain launch list.
    Response response = request.path == QLatin1String("/2.3.0/launches/") && !ids.isEmpty() && m_idFilterHonoured
                             ? launchesWithIds(ids.first().split(u','))
                             : chosenResponse(target);
    // Pictures carry an image type and skip the rewriting. Launch changes go in first, so the
    // later step works on the changed values.
    if (response.contentType.startsWith("application/json"))
        response.body = withOwnPicturesAndTexts(withLaunchChanges(response.body));
    return response;
}

FakeServices::Response FakeServices::launchesWithIds(const QStringList &ids) const
{
    QJsonArray found;
    for (const QString &list : {QStringLiteral("/2.3.0/launches/upcoming/"), QStringLiteral("/2.3.0/launches/previous/")}) {
        // Going through chosenResponse lets a body set for either list show up in filtered answers
        // too.
        const QJsonArray results = QJsonDocument::fromJson(chosenResponse(list).body).object().value(u"results").toArray();
        for (const QJsonValue &launch : results) {
            if (ids.contains(launch.toObject().value(u"id").toString()))
                found.append(launch);
        }
    }
    // Matches follow the order of the lists, not of the ids. Unknown ids are left out, so with no
    // match this is still a 200, with count 0 and empty results.
    const QJsonObject page{{"count", found.size()}, {"next", QJsonValue::Null}, {"previous", QJsonValue::Null}, {"results", found}};
    return {200, QJsonDocument(page).toJson(QJsonDocument::Compact)};
}

QByteArray FakeServices::withLaunchChanges(const QByteArray &body) const
{
    if (m_launchChanges.isEmpty())
        return body;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // Bodies that are not a JSON object pass through byte for byte.
    if (!document.isObject())
        return body;
    const auto changed = [this](QJsonObject launch) {
        const auto change = m_launchChanges.constFind(launch.value(u"id").toString());
        if (change == m_launchChanges.cend())
            return launch;
        // Converted to UTC before formatting: 12:00 at +02:00 is written as 10:00 with a "Z".
        if (change->net)
            launch.insert(u"net", change->net->toUTC().toString(Qt::ISODate));
        if (change->statusAbbrev) {
            // Starting from the recorded status keeps its other members; only abbrev and name are
            // replaced.
            QJsonObject status = launch.value(u"status").toObject();
            status.insert(u"abbrev", *change->statusAbbrev);
            status.insert(u"name", *change->statusAbbrev);
            launch.insert(u"status", status);
        }
        return launch;
    };
    QJsonObject object = document.object();
    // A "results" member marks a list page; any other object is treated as a single launch.
    if (object.contains(u"results")) {
        QJsonArray results = object.value(u"results").toArray();
        for (qsizetype i = 0; i < results.size(); ++i)
            results[i] = changed(results[i].toObject());
        // results is a copy, so the edits are lost unless it is put back.
        object.insert(u"results", results);
    } else {
        object = changed(object);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Recorded answers name pictures on outside hosts; a client of the double must never go
// there, so every outside picture address is pointed at the double's own pictures.
QByteArray FakeServices::withOwnPicturesAndTexts(const QByteArray &body) const
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A body that does not parse is sent as it stands, so a test can set broken JSON and have it
    // arrive unchanged.
    if (error.error != QJsonParseError::NoError)
        return body;
    document = withLocalPictures(document, picturesUrl());
    if (m_hostileTexts)
        document = withHostileTexts(document, hiddenUrl());
    return document.toJson(QJsonDocument::Compact);
}

QStringList FakeServices::hiddenRequests() const
{
    QStringList hidden;
    // Derived from m_targets, so resetCounts clears these too.
    for (const QString &target : m_targets)
        if (target.startsWith(QLatin1String("/hidden/")))
            hidden << target;
    return hidden;
}

FakeServices::Response FakeServices::chosenResponse(const QString &target) const
{
    // Set responses come before pictures and fixtures, so they can override either. With both
    // "/v4/articles/?limit=1" and "/v4/articles/" set, only that exact query gets the first.
    if (const auto exact = m_responses.constFind(target); exact != m_responses.cend())
        return *exact;
    const QString path = target.section(u'?', 0, 0);
    if (const auto byPath = m_responses.constFind(path); byPath != m_responses.cend())
        return *byPath;
    if (path.startsWith(QLatin1String("/pictures/")))
        return picture(path.mid(int(qstrlen("/pictures/"))));

    if (path == QLatin1String("/2.3.0/launches/upcoming/") || path == QLatin1String("/2.3.0/launches/"))
        return fixture("ll2/upcoming_normal_page1.json");
    if (path == QLatin1String("/2.3.0/launches/previous/"))
        return fixture("ll2/launches_list_normal_oldest_page1.json");
    if (path == QLatin1String("/2.3.0/pads/"))
        return fixture("handmade/ll2_pads_active.json");
    if (path == QLatin1String("/2.3.0/agencies/"))
        return fixture("handmade/ll2_agencies_featured.json");
    if (path == QLatin1String("/v4/articles/"))
        return fixture("snapi/articles_latest.json");
    static const QRegularExpression single(QStringLiteral("^/2\\.3\\.0/launches/([0-9a-f-]+)/$"));
    if (const auto match = single.match(path); match.hasMatch()) {
        const QString file = detailFixtures().value(match.captured(1));
        // A well-formed id without a recorded launch falls through to the 404 below.
        if (!file.isEmpty())
            return fixture(file);
    }
    return {404, R"({"detail":"Not found."})"};
}

FakeServices::Response FakeServices::fixture(const QString &relativePath) const
{
    QFile file(m_fixturesDir + u'/' + relativePath);
    // The 500 tells a missing fixture file apart from an unknown target, which gets 404.
    if (!file.open(QIODevice::ReadOnly))
        return {500, R"({"detail":"fixture missing"})"};
    return {200, file.readAll()};
}

// A bare file name only: nothing outside the pictures folder is ever served.
FakeServices::Response FakeServices::picture(const QString &name) const
{
    // The name is lowercase letters, digits and underscores plus one extension, so "Pad.png" and
    // "a/b.png" both get 404. The captured extension later sets the content type.
    static const QRegularExpression fileName(QStringLiteral("^[a-z0-9_]+\\.(png|jpg)$"));
    const QRegularExpressionMatch match = fileName.match(name);
    if (!match.hasMatch())
        return {404, R"({"detail":"Not found."})"};
    QFile file(m_fixturesDir + QStringLiteral("/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {404, R"({"detail":"Not found."})"};
    return {200, file.readAll(), match.captured(1) == QLatin1String("png") ? "image/png" : "image/jpeg"};
}

// "/__fake/fault?name=503" switches the fault, "/__fake/launch?id=…&net=…&status=Hold" moves a
// launch or changes its status, "/__fake/count" reports the request count and how many of them
// asked for an address a hostile text hid: how an end-to-end run steers and reads the double
// from outside the process.
FakeServices::Response FakeServices::control(const QString &target)
{
    const QUrl url(target);
    if (url.path() == QLatin1String("/__fake/fault")) {
        Fault fault;
        if (!faultFromName(QUrlQuery(url).queryItemValue(QStringLiteral("name")), &fault))
            return {404, R"({"detail":"unknown fault"})"};
        setFault(fault);
        return {200, R"({"ok":true})"};
    }
    if (url.path() == QLatin1String("/__fake/launch")) {
        const QUrlQuery query(url);
        LaunchChange change;
        if (query.hasQueryItem(QStringLiteral("net")))
            change.net = QDateTime::fromString(query.queryItemValue(QStringLiteral("net")), Qt::ISODate);
        if (query.hasQueryItem(QStringLiteral("status")))
            change.statusAbbrev = query.queryItemValue(QStringLiteral("status"));
        // This replaces an earlier change for the id as a whole: sending net and then status in
        // two requests drops the net, so send both together. Items absent from the query keep the
        // recorded values.
        changeLaunch(query.queryItemValue(QStringLiteral("id")), change);
        return {200, R"({"ok":true})"};
    }
    if (url.path() == QLatin1String("/__fake/count"))
        return {200, QStringLiteral(R"({"requests":%1,"hidden":%2})").arg(requestCount()).arg(hiddenRequests().size()).toUtf8()};
    return {404, R"({"detail":"unknown control"})"};
}

void FakeServices::send(QTcpSocket *socket, const Response &response, bool truncated)
{
    const QByteArray body = truncated ? response.body.left(response.body.size() / 2) : response.body;
    // The announced length is that of the full body: a truncated 10-byte body is announced as 10
    // and sent as 5.
    socket->write(responseHead(response.status, response.contentType, response.body.size()) + body);
    // Closes only after the written data has gone out.
    socket->disconnectFromHost();
}

void FakeServices::trickle(QTcpSocket *socket, const Response &response)
{
    socket->write(responseHead(response.status, response.contentType, response.body.size()));
    // Owned by the socket, so it goes away with it if the client leaves early.
    auto *timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, body = response.body, sent] {
        // Checked before writing, so the close comes one tick after the last byte: 3 bytes at 100
        // ms close at about 400 ms, and an empty body closes on the first tick.
        if (*sent == body.size()) {
            timer->stop();
            socket->disconnectFromHost();
            return;
        }
        socket->write(body.mid((*sent)++, 1));
    });
    timer->start(m_trickleIntervalMs);
}
