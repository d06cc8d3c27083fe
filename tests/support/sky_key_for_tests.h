#pragma once
// The tests' key to the sealed record of where a drawing holds the real sky
// and to the sign of a latitude as typed (app/sky_key.h): a test sets a dial
// state by hand and reads what a run kept.

#include <ostream>

#include "app/sky_key.h"

namespace merivane {

class SkyKeyForTests {
public:
    static SkyKey key() { return {}; }
};

// The latitude as gtest prints it, with its sign.
inline void PrintTo(const TypedLatitude& latitude, std::ostream* out) {
    *out << latitude.degrees(SkyKeyForTests::key()) << " degrees";
}

template <class T>
T& Unsealed(Sealed<T>& field) {
    return field.get(SkyKeyForTests::key());
}
template <class T>
const T& Unsealed(const Sealed<T>& field) {
    return field.get(SkyKeyForTests::key());
}

// The signed degrees of a latitude as typed.
inline double SignedDegrees(const TypedLatitude& latitude) {
    return latitude.degrees(SkyKeyForTests::key());
}

// A latitude typed as `degrees`, north positive.
inline TypedLatitude TypedDegrees(double degrees) {
    return TypedLatitude(degrees, SkyKeyForTests::key());
}

}  // namespace merivane
