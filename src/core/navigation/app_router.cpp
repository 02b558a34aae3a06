#include "core/navigation/app_router.h"

AppRouter::AppRouter(const QString &start, QObject *parent) : QObject(parent)
{
    for (int i = 0; i < Routes::branchCount; ++i)
        m_branchHistory.append(QStringList{Routes::branchRoot(i)});
    const QString first = start.isEmpty() || start == QLatin1String("/") ? QString::fromLatin1(initialLocation) : start;
    go(first);
}

QString AppRouter::location() const
{
    return m_pages.isEmpty() ? m_branchHistory[m_currentBranch].last() : m_pages.last();
}

QStringList AppRouter::branchHistory(int branch) const
{
    return branch >= 0 && branch < Routes::branchCount ? m_branchHistory[branch] : QStringList();
}

void AppRouter::push(const QString &path)
{
    const Routes::Match target = Routes::match(path);
    if (target.kind == Routes::Match::Branch) {
        go(path);
        return;
    }
    m_pages.append(path);
    emit pagePushed(path, target.kind, target.id);
    emit locationChanged();
}

void AppRouter::go(const QString &path)
{
    const Routes::Match target = Routes::match(path);
    if (target.kind == Routes::Match::Branch) {
        clearPages();
        setBranch(target.branch);
        emit locationChanged();
        return;
    }
    clearPages();
    push(path);
}

void AppRouter::pop()
{
    if (!m_pages.isEmpty()) {
        m_pages.removeLast();
        emit pagePopped();
        emit locationChanged();
        return;
    }
    QStringList &history = m_branchHistory[m_currentBranch];
    if (history.size() > 1) {
        history.removeLast();
        emit locationChanged();
    }
}

void AppRouter::selectBranch(int index)
{
    if (index < 0 || index >= Routes::branchCount)
        return;
    if (index == m_currentBranch) {
        QStringList &history = m_branchHistory[index];
        history = QStringList{Routes::branchRoot(index)};
        emit branchReset(index);
        emit locationChanged();
        return;
    }
    setBranch(index);
    emit locationChanged();
}

void AppRouter::setBranch(int index)
{
    if (index == m_currentBranch)
        return;
    m_currentBranch = index;
    emit currentBranchChanged();
}

void AppRouter::clearPages()
{
    if (m_pages.isEmpty())
        return;
    m_pages.clear();
    emit pagesCleared();
}
