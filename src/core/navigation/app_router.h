#pragma once

#include "core/navigation/routes.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The router of one window: the current section, each section's own
// history, and the pages stacked above the whole shell (launch detail,
// webcast). It holds state only; the QML shell shows it. The QML engine
// makes one per window (a singleton of that engine).
class AppRouter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int currentBranch READ currentBranch NOTIFY currentBranchChanged)
    Q_PROPERTY(QString location READ location NOTIFY locationChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY locationChanged)
public:
    // What a page stacked above the shell shows.
    enum PageKind {
        LaunchDetailPage = Routes::Match::LaunchDetail,
        WebcastPage = Routes::Match::Webcast,
        NotFoundPage = Routes::Match::NotFound,
    };
    Q_ENUM(PageKind)

    static constexpr const char *initialLocation = "/launches";

    // `start` is the location the platform asks for; "/" means the default.
    explicit AppRouter(const QString &start = QString::fromLatin1(initialLocation), QObject *parent = nullptr);

    int currentBranch() const { return m_currentBranch; }
    QString location() const;
    int pageCount() const { return int(m_pages.size()); }
    QStringList pages() const { return m_pages; }
    QStringList branchHistory(int branch) const;

    // Opens a location above what is shown; back returns to it unchanged.
    Q_INVOKABLE void push(const QString &path);
    // Makes a location the current one: a section switch, or a page alone above the shell.
    Q_INVOKABLE void go(const QString &path);
    // Closes the top page, or steps back in the current section.
    Q_INVOKABLE void pop();
    // The bar: another section shows as it was left; the current one returns to its root.
    Q_INVOKABLE void selectBranch(int index);

    Q_INVOKABLE static QString launchPath(const QString &id) { return Routes::launch(id); }
    Q_INVOKABLE static QString webcastPath(const QString &id) { return Routes::webcast(id); }

signals:
    void currentBranchChanged();
    void locationChanged();
    // For the views: a page was put on or taken off the stack above the shell.
    void pagePushed(const QString &path, int kind, const QString &id);
    void pagePopped();
    void pagesCleared();
    // A section went back to its own root screen.
    void branchReset(int branch);

private:
    void setBranch(int index);
    void clearPages();

    int m_currentBranch = 0;
    QList<QStringList> m_branchHistory;
    QStringList m_pages;
};
