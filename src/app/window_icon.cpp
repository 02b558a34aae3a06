#include "app/window_icon.h"

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/Lumavere/resources/icons/lumavere-%1.png").arg(size), QSize(size, size));
    return icon;
}
