#pragma once

#include "core/state/provider.h"
#include "core/state/watch_tracker.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

// The container of every shared object of a run. Values are created lazily on
// first read, cached, and owned by the scope; the same declaration always
// yields the same object until the scope ends. They are destroyed in the
// reverse order of their creation, so nothing outlives what it was built on.
class ProviderScope : public QObject {
    Q_OBJECT
public:
    explicit ProviderScope(QObject *parent = nullptr);
    ~ProviderScope() override;

    template <class T>
    void overrideWith(const Provider<T> &provider, T *value)
    {
        adopt(value);
        m_values[&provider] = value;
    }

    template <class T>
    T *read(const Provider<T> &provider)
    {
        auto found = m_values.find(&provider);
        if (found != m_values.end())
            return static_cast<T *>(found->second);
        T *value = provider.create(*this);
        adopt(value);
        m_values[&provider] = value;
        return value;
    }

    template <class T, class Arg>
    T *read(const FamilyProvider<T, Arg> &family, const Arg &arg)
    {
        auto &members = m_families[&family];
        const QString key = familyKey(arg);
        if (QObject *existing = members.value(key))
            return static_cast<T *>(existing);
        T *value = family.create(*this, arg);
        adopt(value);
        members.insert(key, value);
        if (family.autoDispose)
            disposeWhenUnwatched(value, &family, key);
        return value;
    }

    // How many members a family holds now (auto-disposed ones disappear).
    template <class T, class Arg>
    int memberCount(const FamilyProvider<T, Arg> &family) const
    {
        auto found = m_families.find(&family);
        return found == m_families.end() ? 0 : int(found->second.size());
    }

private:
    void adopt(QObject *value);
    void disposeWhenUnwatched(QObject *value, const void *family, const QString &key);
    static QString familyKey(const QString &arg) { return arg; }
    static QString familyKey(int arg) { return QString::number(arg); }

    std::map<const void *, QObject *> m_values;
    QList<QPointer<QObject>> m_owned; // in creation order
    std::map<const void *, QHash<QString, QPointer<QObject>>> m_families;
};
