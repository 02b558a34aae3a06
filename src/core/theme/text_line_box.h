#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Keeps a text's box at lines × line height when the line height is below the font's own.
// With a fixed line height, Qt steps from line to line by that height but still gives the
// last line the font's natural height: a one-line "umavere" in 25 px Manrope with a 25 px
// line came out 35 px tall. A negative padding, split over the top and the bottom, takes
// the difference back off; the glyphs stay centred in the box.
class TextLineBox : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TextLineBox(QObject *parent = nullptr);

    // The height Qt gives one line of text in font, in whole pixels.
    static qreal naturalLineHeight(const QFont &font);
    // Padding for a text in font whose lines are lineHeight apart: 0 when the line height is
    // at least the natural one, else negative, the top getting the smaller half.
    Q_INVOKABLE static qreal topPadding(const QFont &font, qreal lineHeight);
    Q_INVOKABLE static qreal bottomPadding(const QFont &font, qreal lineHeight);
};
