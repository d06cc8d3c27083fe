#pragma once
// What only the real sky's home reads (app/real_sky_of_dial.h): the sign of
// the latitude as typed, and the dial state's record of where a drawing
// holds the real sky (the hemisphere of the last drawing, the level plane's
// mirror, the exact wall's hemisphere). Every other routine asks the run's
// sky (RunContext::sky, geometry/real_sky.h).
//
// The compiler keeps most of the rule. A latitude as typed
// (TypedLatitude) gives its magnitude and whether it is the equator; it is
// made from a number only by a latitude box's reading (app/dial_inputs.h,
// with a tag only the box makes) and with the key, and it has no
// comparison, so that a latitude of a sign a routine chose tells nothing of
// it. Without the key its text (`shown`) is the one way out of the sign: the
// function handed to it sees the signed degrees, and the text it gives holds
// them. A sealed field of the dial state (Sealed) gives nothing; it is
// copied, as the dial state is, and set to its start or to another field of
// its type without the key. The signed degrees are read with a SkyKey, and
// written with it or by assigning a box's reading or another latitude typed;
// the sealed values are read, written and made with the key, which only the
// classes named below can make; each is defined in the file its comment
// names.

#include <cmath>
#include <type_traits>
#include <utility>

namespace merivane {

class SkyKey {
    SkyKey() {}
    // app/real_sky_of_dial.cpp: the conversion, and the twin it keeps for
    // the last drawing.
    friend class RealSkyHome;
    // app/first_dial.cpp: the snapshot takes the exact wall "Trasforma"
    // wrote, and a new dial ends the transformed state.
    friend class FirstDialKeeper;
    // reports/equivalent_transform.cpp: "Trasforma" writes the wall, its
    // hemisphere and the level plane's mirror.
    friend class Transformation;
    // app/transformed_document.cpp: a document keeps and restores them.
    friend class TransformedDocumentKeeper;
    // The tests, which set a dial state by hand (tests/support).
    friend class SkyKeyForTests;
};

class LatitudeBox;

// What only a latitude box makes (app/dial_inputs.h): its reading. It opens
// nothing else of a latitude to the box.
class LatitudeBoxReading {
    LatitudeBoxReading() {}
    friend class LatitudeBox;
};

// A latitude as the user typed it: degrees, north positive.
class TypedLatitude {
public:
    TypedLatitude() = default;
    TypedLatitude(double degrees, SkyKey) : degrees_(degrees) {}
    // The box's reading.
    TypedLatitude(double degrees, LatitudeBoxReading) : degrees_(degrees) {}

    // |latitude|, degrees.
    double magnitude() const { return std::fabs(degrees_); }
    bool onEquator() const { return degrees_ == 0; }
    // The latitude written out by `show`, a function of the signed degrees
    // that gives a text (or an item of a printed line), never a number.
    template <class Show>
    auto shown(Show&& show) const {
        using Text = std::decay_t<decltype(show(degrees_))>;
        static_assert(!std::is_arithmetic_v<Text>,
                      "a latitude typed is shown as text: its sign is the real sky's");
        return std::forward<Show>(show)(degrees_);
    }

    // The signed degrees.
    double degrees(SkyKey) const { return degrees_; }
    double& degrees(SkyKey) { return degrees_; }

private:
    double degrees_ = 0;
};

// A field of the dial state that tells where a drawing holds the real sky:
// stored and copied, read and made with the key.
template <class T>
class Sealed {
public:
    Sealed() = default;
    Sealed(T value, SkyKey) : value_(std::move(value)) {}

    const T& get(SkyKey) const { return value_; }
    T& get(SkyKey) { return value_; }

private:
    T value_{};
};

}  // namespace merivane
