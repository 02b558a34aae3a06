#pragma once

#include <QObject>
#include <QtQml/qqml.h>

#include "core/network/now_provider.h"

// Provider types QML reads through Providers, registered without a QML name.
struct NowProviderForeign {
    Q_GADGET
    QML_FOREIGN(NowProvider)
    QML_ANONYMOUS
};

// How QML views reach the shared providers: each property reads the
// window's provider scope, so screens get the very objects start-up made.
class QmlProviders : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Providers)
    QML_SINGLETON
    Q_PROPERTY(NowProvider *now READ now CONSTANT)
public:
    using QObject::QObject;

    NowProvider *now() const;
};
