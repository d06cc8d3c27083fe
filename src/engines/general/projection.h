#pragma once
// ProiezioneSole: where the shadow of the orthostyle's tip falls on the dial
// plane for one position of the sun. Every line of the general generator is
// traced through it.
//
// The dial plane's frame: origin at the foot of the orthostyle; on a vertical
// plane (inclination 0), which faces the direction turned from the south by
// its declination towards the west, x runs to the viewer's right and y up; a
// plane of inclination i is that plane turned about its x axis by i, its top
// leaning away (on a horizontal plane of declination 0, y points north and x
// east). The canvas's y grows downwards, so callers hand (X, -Y) to it.

namespace merivane {

struct DatiQuadrante;

// A point of the dial plane, metres, y upwards.
struct PlanePoint {
    double X = 0;
    double Y = 0;
    bool operator==(const PlanePoint&) const = default;
};

// The projection of the sun at declination d and hour angle t (radians; d
// north positive, t 0 on the meridian and positive towards the west) through
// the tip of the orthostyle, read from the dial state: LatitudineRad,
// DeclinazioneRad, InclinazioneRad, Ortostilo (typed unit) and FattoreUnita.
//
// The side of the plane the sun is on is not tested: for a sun behind the
// plane the point is where the line through the tip parallel to the rays
// meets the plane. Throws RunTimeError when the sun's rays run parallel to
// the plane (the denominator is 0) or a coordinate overflows.
PlanePoint ProiezioneSole(const DatiQuadrante& dati, double d, double t);

}  // namespace merivane
