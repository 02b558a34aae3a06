#pragma once

#include "core/state/watch_tracker.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QPromise>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

// The untyped half of an asynchronous value: loading, data or error, as list models
// and commands see it. A run starts on the first watch or read. While a
// reload runs the previous data stays readable. Nothing retries by itself:
// a failure stays until someone invalidates or refreshes.
class AsyncProviderBase : public WatchTracker {
    Q_OBJECT
public:
    static constexpr const char *genericErrorMessage = "Что-то пошло не так. Попробуйте ещё раз.";

    explicit AsyncProviderBase(QObject *parent = nullptr);

    bool isLoading() const { return m_loading; }
    bool isRefreshing() const { return m_loading && hasValue(); }
    virtual bool hasValue() const = 0;
    bool hasError() const { return !m_loading && m_error != nullptr; }
    std::exception_ptr error() const { return m_error; }
    QString errorMessage() const;

    // Starts the first run if none happened yet (reads call this).
    void ensureStarted();
    // Discards the current result; computes again now when watched, else on the next read.
    void invalidate();
    // Runs again at once keeping the previous data; the future completes with that run.
    QFuture<void> refresh();
    // Completes when the run now under way (or the next one) settles.
    QFuture<void> nextResult();

signals:
    // A run ended (`changed` announces every change of the state).
    void settled();

protected:
    // Starts one run; the subclass reports through finishRun with the same generation.
    virtual void startRun(quint64 generation) = 0;
    virtual void dropValue() = 0;
    bool isCurrent(quint64 generation) const { return generation == m_generation; }
    // Ends a run: `store` puts the new data in place (on success), then the change is announced.
    void finishRun(quint64 generation, std::exception_ptr error, const std::function<void()> &store = {});

private:
    void beginRun();

    bool m_started = false;
    bool m_loading = true;
    bool m_stale = false;
    quint64 m_generation = 0;
    std::exception_ptr m_error;
    QList<std::shared_ptr<QPromise<void>>> m_waiters;
};

// An asynchronous provider of T, computed by `fetch`.
template <class T>
class AsyncProvider : public AsyncProviderBase {
public:
    using Fetch = std::function<QFuture<T>()>;

    explicit AsyncProvider(Fetch fetch, QObject *parent = nullptr)
        : AsyncProviderBase(parent), m_fetch(std::move(fetch))
    {
    }

    bool hasValue() const override { return m_value.has_value(); }
    // The current data, starting the first run when nothing was read yet.
    const std::optional<T> &value()
    {
        ensureStarted();
        return m_value;
    }
    const std::optional<T> &peek() const { return m_value; }

protected:
    void startRun(quint64 generation) override
    {
        auto *watcher = new QFutureWatcher<T>(this);
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
            watcher->deleteLater();
            if (!isCurrent(generation))
                return;
            try {
                QFuture<T> future = watcher->future();
                if (future.resultCount() == 0) {
                    future.waitForFinished(); // rethrows the failure the run reported
                    throw std::runtime_error("the run ended without a result");
                }
                T result = future.result();
                finishRun(generation, nullptr, [this, &result] { m_value = std::move(result); });
            } catch (...) {
                finishRun(generation, std::current_exception());
            }
        });
        try {
            watcher->setFuture(m_fetch());
        } catch (...) {
            watcher->deleteLater();
            finishRun(generation, std::current_exception());
        }
    }
    void dropValue() override { m_value.reset(); }

private:
    Fetch m_fetch;
    std::optional<T> m_value;
};
