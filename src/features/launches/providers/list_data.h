#pragma once

#include "core/state/async_provider.h"

#include <QList>

// The data of an asynchronous list for a derived value: a list still loading for the first
// time, or whose last run failed, counts as empty.
template<typename T>
QList<T> listDataOrEmpty(const AsyncProvider<QList<T>> &list)
{
    if (list.hasError() || !list.peek())
        return {};
    return *list.peek();
}
