#pragma once
// What only the real sky's home reads (app/real_sky_of_dial.h): the sign of
// the latitude as typed, and the dial state's record of where a drawing
// holds the real sky (the hemisphere of the last drawing and the plane it
// was drawn from, the level plane's mirror, the exact wall's hemisphere).
// Every other routine asks the run's sky (RunContext::sky,
// geometry/real_sky.h).
//
// The compiler refuses the plain ways to the sign:
// - a latitude as typed (TypedLatitude) made from a number, other than by a
//   latitude box's reading (app/dial_inputs.h, with a tag whose constructor
//   only the box may call) or with the key;
// - two latitudes compared: they have no comparison, so a latitude of a sign
//   a routine chose tells nothing of the one typed;
// - the signed degrees read without the key;
// - a text of the latitude (`shown`) whose function gives a number;
// - a key, or the box's tag, made by its constructor outside the classes
//   named below, each defined in the file its comment names;
// - a sealed field of the dial state (Sealed) read, compared or made without
//   the key.
// Without the key a latitude gives its magnitude, whether it is the equator,
// and its text, which holds the sign. A sealed field is copied, as the dial
// state is, and set to its start or to another field of its type. The signed
// degrees are written with the key, or by assigning a box's reading or
// another latitude typed.
//
// These are the plain ways only. The compiler refuses nothing that sets out
// to get round the rule: no copy or reading of an object's bytes
// (std::bit_cast, memcpy, a union's other member), whether it reads a
// latitude's degrees or makes a latitude, a key or a tag; no cast
// (reinterpret_cast, a C-style cast); no explicit specialisation or
// instantiation of a template (of `shown`, which then reads or writes the
// signed degrees without the key, or one that takes a pointer to a private
// member); no class of a holder's name, or named LatitudeBox, defined in
// another file (access goes by the name); nor the sign read back from the
// text.

#include <cmath>
#include <type_traits>
#include <utility>

namespace merivane {

class SkyKey {
    SkyKey() {}
    // app/real_sky_of_dial.cpp: the conversion, and the twin and the plane
    // it keeps for the last drawing.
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
