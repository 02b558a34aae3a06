#pragma once

#include <QList>

// The records of the first page of a list response, in service order.
template<typename T>
struct Paged
{
    QList<T> items;
};
