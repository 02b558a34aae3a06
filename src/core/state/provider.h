#pragma once

#include <functional>
#include <stdexcept>

class ProviderScope;

// A global declaration of one shared value. The scope creates the value on
// first read with `create` and owns it afterwards; tests and start-up may
// inject another value instead (ProviderScope::overrideWith).
template <class T>
struct Provider {
    const char *name;
    std::function<T *(ProviderScope &)> create;
};

// One value per argument. Members of an auto-disposed family are deleted by
// the scope when nothing watches them any more.
template <class T, class Arg>
struct FamilyProvider {
    const char *name;
    std::function<T *(ProviderScope &, const Arg &)> create;
    bool autoDispose = false;
};

// Thrown by the body of a provider that must be injected at start.
class ProviderNotOverridden : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
