#pragma once

#include "fake_services.h"

#include <QFile>
#include <QObject>

// Lets a page choose what the local service double answers, so screens that load their own
// data show a chosen state without leaving the machine. Every page starts from the double's
// normal answers.
class GalleryServices : public QObject
{
    Q_OBJECT
public:
    GalleryServices(FakeServices &services, QString fixturesDir, QObject *parent = nullptr)
        : QObject(parent), m_services(services), m_fixturesDir(std::move(fixturesDir))
    {
    }

    void reset()
    {
        m_services.clearResponses();
        m_services.setFault(FakeServices::Fault::None);
    }

    // Answers every request for `path` with `status` and the fixture file (or an empty list).
    Q_INVOKABLE void answer(const QString &path, int status, const QString &fixture = QString())
    {
        QByteArray body = R"({"count":0,"next":null,"previous":null,"results":[]})";
        if (!fixture.isEmpty()) {
            QFile file(m_fixturesDir + u'/' + fixture);
            if (file.open(QIODevice::ReadOnly))
                body = file.readAll();
        }
        m_services.setResponse(path, body, status);
    }

    // A fault by its name ("slow", "no-answer", "503", ...), for every request.
    Q_INVOKABLE void setFault(const QString &name)
    {
        FakeServices::Fault fault;
        if (FakeServices::faultFromName(name, &fault))
            m_services.setFault(fault);
    }

private:
    FakeServices &m_services;
    QString m_fixturesDir;
};
