#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One text style: font (family, pixel size, weight, letter spacing), colour and
// line height as a multiple of the font size.
class AppTextStyle
{
    Q_GADGET
    QML_VALUE_TYPE(appTextStyle)
    Q_PROPERTY(QFont font MEMBER font CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(double height MEMBER height CONSTANT)
    Q_PROPERTY(double size READ size CONSTANT)
    Q_PROPERTY(double lineHeight READ lineHeight CONSTANT)

public:
    QFont font;
    QColor color;
    double height = 1.0;

    double size() const { return font.pixelSize(); }
    // Line height in pixels at the style's own size.
    double lineHeight() const { return height * size(); }

    bool operator==(const AppTextStyle &) const = default;
};
