// The local double of both services as a program, for the gallery and end-to-end runs:
//   fake_services [--port N] [--fixtures DIR] [--fault NAME] [--hostile-texts]
// It prints the base address it listens on, then serves until killed.
#include "fake_services.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption portOption("port", "Port on 127.0.0.1 (0 picks a free one).", "port", "0");
    const QCommandLineOption fixturesOption("fixtures", "Folder of the fixture bodies.", "dir", LUMAVERE_FIXTURES_DIR);
    const QCommandLineOption faultOption(
        "fault", "Start misbehaving: 429, 503, 404, slow, no-answer, refused, not-json, truncated, json-list, trickle.",
        "name", "none");
    const QCommandLineOption hostileOption(
        "hostile-texts", "Wrap every readable text in markup that hides an address under /hidden/.");
    parser.addOptions({portOption, fixturesOption, faultOption, hostileOption});
    parser.process(app);

    FakeServices services(parser.value(fixturesOption));
    FakeServices::Fault fault;
    if (!FakeServices::faultFromName(parser.value(faultOption), &fault)) {
        std::fprintf(stderr, "fake_services: unknown fault %s\n", qPrintable(parser.value(faultOption)));
        return 2;
    }
    if (!services.start(parser.value(portOption).toUShort())) {
        std::fprintf(stderr, "fake_services: cannot listen on port %s\n", qPrintable(parser.value(portOption)));
        return 1;
    }
    services.setFault(fault);
    services.setHostileTexts(parser.isSet(hostileOption));
    std::printf("fake_services: listening on %s\n", qPrintable(services.baseUrl()));
    std::fflush(stdout);
    return app.exec();
}
