#pragma once
// The store flag of the plot primitives: whether the item drawn is also kept
// in the display lists. Absent it is true; a truth value counts as itself and
// a number as true unless it is 0, because callers of Dati put a colour in its
// place.

#include <type_traits>

namespace merivane {

class StoreFlag {
public:
    template <typename T>
    requires std::is_arithmetic_v<T> StoreFlag(T value)
        : store_(value != 0) {}  // NOLINT: implicit by design

    explicit operator bool() const { return store_; }

private:
    bool store_;
};

}  // namespace merivane
