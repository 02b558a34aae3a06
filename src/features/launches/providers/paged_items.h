#pragma once

#include "core/state/async_provider.h"
#include "features/launches/data/paged.h"

#include <QFuture>

#include <functional>

// The items of a paged request as an asynchronous list.
template<typename T>
AsyncProvider<QList<T>> *pagedItemsOf(std::function<QFuture<Paged<T>>()> request)
{
    return new AsyncProvider<QList<T>>(
        [request] { return request().then([](const Paged<T> &page) { return page.items; }); });
}
