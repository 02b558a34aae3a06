#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>

// A picture decoded no larger than the views showing it need: a 60 px thumbnail of a
// 4000 px photo keeps a few kilobytes in memory, not sixty megabytes.
struct DecodedPicture
{
    QImage image;
    // Decoded at the file's own size: no view can get a sharper copy of it.
    bool complete = false;

    // Whether this copy is sharp enough to cover a box of `box` device pixels.
    bool serves(const QSize &box) const;
};

// The box, in device pixels, that a view of `size` logical pixels on a screen of
// `devicePixelRatio` asks pictures for: rounded up in steps, so that a view growing by a
// few pixels does not decode its picture again. Empty while the view has no size.
QSize pictureBox(const QSizeF &size, qreal devicePixelRatio);

// Decodes `bytes` (turned upright as its orientation tag says) at the smallest size that
// still covers `box` in both directions, never larger than the file's own size; an empty
// box decodes the file at its own size. A null image when the bytes are no picture.
DecodedPicture decodePicture(const QByteArray &bytes, const QSize &box);
