#include "core/state/async_provider.h"

#include "core/state/user_facing_error.h"

AsyncProviderBase::AsyncProviderBase(QObject *parent) : WatchTracker(parent)
{
    connect(this, &WatchTracker::watchStarted, this, [this] {
        if (!m_started || m_stale)
            ensureStarted();
    });
}

QString AsyncProviderBase::errorMessage() const
{
    if (!hasError())
        return {};
    try {
        std::rethrow_exception(m_error);
    } catch (const UserFacingError &e) {
        return e.userMessage();
    } catch (...) {
        return QString::fromUtf8(genericErrorMessage);
    }
}

void AsyncProviderBase::ensureStarted()
{
    if (m_started && !m_stale)
        return;
    m_started = true;
    m_stale = false;
    beginRun();
}

void AsyncProviderBase::invalidate()
{
    ++m_generation; // a run still under way no longer counts
    m_error = nullptr;
    m_stale = true;
    // A value whose last watcher let go this very turn runs now: a watcher handed on within the
    // turn does not count as a new one, so it would not start the run later.
    if (isLive() || !m_waiters.isEmpty()) {
        ensureStarted();
    } else {
        dropValue();
        m_loading = true;
        emit changed();
    }
}

QFuture<void> AsyncProviderBase::refresh()
{
    QFuture<void> result = nextResult();
    m_started = true;
    m_stale = false;
    beginRun();
    return result;
}

QFuture<void> AsyncProviderBase::nextResult()
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    m_waiters.append(promise);
    ensureStarted();
    return promise->future();
}

void AsyncProviderBase::beginRun()
{
    const quint64 generation = ++m_generation;
    m_error = nullptr;
    m_loading = true;
    emit changed();
    startRun(generation);
}

void AsyncProviderBase::finishRun(quint64 generation, std::exception_ptr error, const std::function<void()> &store)
{
    if (!isCurrent(generation))
        return;
    m_loading = false;
    m_error = error;
    // A successful run brings a new value; a failed one drops any previous value.
    if (error)
        dropValue();
    else if (store)
        store();
    emit changed();
    emit settled();
    const auto waiters = std::exchange(m_waiters, {});
    for (const auto &promise : waiters)
        promise->finish();
}
