#pragma once
// The working data of one run of the general generator that its steps share
// and that its later steps (the Asr and Qibla curves, the data text) read.
// It lives for one run; what lasts between runs is in the dial state.

#include <optional>
#include <string>

#include "engines/general/frame.h"
#include "engines/general/projection.h"

namespace merivane {

struct GeneralRun {
    // " m", or " mm" with ChCentimetro ticked: written after lengths.
    std::string unitText = " m";
    // The frame of the chosen lines, metres, read at the start of the run.
    DialFrame frame;
    // The dial first entered was horizontal (|inclination| = pi/2).
    bool flat = false;
    // sin(latitude) sin(i) - cos(latitude) cos(i) cos(D) after the snapshot:
    // the sine of the style's height over the plane.
    double s0 = 0;
    // Where the horizontal plane through the tip meets the dial plane
    // (metres), which the horizon line shows; empty where it cannot be
    // computed. A plane first entered facing up has no horizon line: -1
    // stands in for it, against which its Asr points are set a first time.
    std::optional<double> horizon;

    // The dial's latitude (radians, the northern twin's) that the Qibla step
    // and the dial's data take, read after the line families: the box as it
    // reads, which on a transformed dial is the equivalent wall at the five
    // decimals the box shows and the data print.
    double placeLatitude = 0;
    // The Qibla place (degrees, longitude west positive; empty when its box
    // cannot be read), read after the line families.
    std::optional<double> qiblaLatitude;
    std::optional<double> qiblaLongitude;
    // The Qibla direction q, the great-circle course from the dial's place,
    // degrees from the south, west positive, in (-180, 180]. Empty when it
    // cannot be computed (the place is the Qibla place itself).
    std::optional<double> qibla;
    // The angle f (radians) that fixes the Qibla curve's hour angles; empty
    // where the drawn direction is undefined.
    std::optional<double> qiblaAngle;

    // The dial centre, where the polar style meets the plane (typed unit);
    // (0, 0) when the style runs parallel to the plane, empty when it
    // overflows.
    std::optional<PlanePoint> centre;
    // The sun's noon altitude at the summer and the winter solstice, degrees.
    double noonSummer = 0;
    double noonWinter = 0;
};

}  // namespace merivane
