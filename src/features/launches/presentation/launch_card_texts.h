#pragma once

#include "features/launches/data/launch.h"

#include <QString>
#include <QStringList>

// What the launch cards and rows write, decided from the record alone.
namespace LaunchCardTexts {

// The shared-element tag of a launch's picture: "launch-image-" + id.
QString launchHeroTag(const QString &id);
// The hero card's tags: provider short name (if any), rocket name, mission type (if any).
QStringList heroTags(const Launch &launch);
// The pad's location name, else the pad's own name; empty without a pad.
QString placeLine(const Launch &launch);
// A row's second line: the place line, or the rocket name when there is no pad.
QString rowSecondLine(const Launch &launch);

} // namespace LaunchCardTexts
