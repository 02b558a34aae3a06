#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Memory freed by pages that have closed. The C library keeps freed blocks for later use and
// gives little of it back to the system by itself, so a window left open all day grew by what
// each closed page had held; released here, the window stays the same size page after page.
class FreedMemory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit FreedMemory(QObject *parent = nullptr) : QObject(parent) {}

    // Hands the free memory the allocator holds back to the system (nothing where the C
    // library cannot).
    Q_INVOKABLE void release();
};
