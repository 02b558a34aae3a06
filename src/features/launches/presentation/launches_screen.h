#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the launches screen shows from its counts, as properties of the screen: how many rows
// stand below the hero card, the "show more" button, the section action and the bell's dot.
class LaunchesScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // Launches after the first one, which the hero card shows.
    Q_PROPERTY(int restCount READ restCount WRITE setRestCount NOTIFY rowsChanged)
    Q_PROPERTY(bool showAll READ showAll WRITE setShowAll NOTIFY rowsChanged)
    Q_PROPERTY(int subscribedCount READ subscribedCount WRITE setSubscribedCount NOTIFY subscribedCountChanged)

    Q_PROPERTY(int shownRowCount READ shownRowCount NOTIFY rowsChanged)
    Q_PROPERTY(int hiddenRowCount READ hiddenRowCount NOTIFY rowsChanged)
    Q_PROPERTY(QString showMoreLabel READ showMoreLabel NOTIFY rowsChanged)
    Q_PROPERTY(QString sectionActionLabel READ sectionActionLabel NOTIFY rowsChanged)
    Q_PROPERTY(bool bellHasDot READ bellHasDot NOTIFY subscribedCountChanged)

public:
    using QObject::QObject;

    int restCount() const { return m_restCount; }
    void setRestCount(int count);
    bool showAll() const { return m_showAll; }
    void setShowAll(bool showAll);
    int subscribedCount() const { return m_subscribedCount; }
    void setSubscribedCount(int count);

    int shownRowCount() const;
    int hiddenRowCount() const;
    QString showMoreLabel() const;
    QString sectionActionLabel() const;
    bool bellHasDot() const;
    // How long the row at `index` waits before its entrance.
    Q_INVOKABLE int rowEnterDelay(int index) const;

signals:
    void rowsChanged();
    void subscribedCountChanged();

private:
    int m_restCount = 0;
    bool m_showAll = false;
    int m_subscribedCount = 0;
};
