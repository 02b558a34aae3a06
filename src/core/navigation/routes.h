#pragma once

#include <QString>

// The application's locations and the builders other screens use to form them.
namespace Routes {
inline constexpr int branchCount = 5;

// The root location of each section, in bar order.
QString branchRoot(int branch);

QString launch(const QString &id);
QString webcast(const QString &id);

// What a location shows.
struct Match {
    enum Kind { Branch, LaunchDetail, Webcast, NotFound };
    Kind kind = NotFound;
    int branch = -1; // for Branch
    QString id;      // for LaunchDetail and Webcast
    bool operator==(const Match &) const = default;
};

Match match(const QString &path);
} // namespace Routes
