#pragma once
// The working data of one run of the universal vertical generator that its
// later steps (the centre, the data block) read. It lives for one run; what
// lasts between runs is in the dial state.

#include <optional>
#include <string>

#include "geometry/plane_point.h"

namespace merivane {

struct VerticalRun {
    // " m", or " mm" with ChCentimetro ticked: written after lengths.
    std::string unitText = " m";
    // cos(D) cos(latitude) after the snapshot: the sine of the style height.
    double c = 0;
    // The style height taken from c, radians.
    double epsilon = 0;
    // The style height the data block cuts the substyle's length from,
    // radians: epsilon, or the long style triangle's, taken on the far side
    // of the wall (-epsilon), once that triangle has been drawn.
    double dataBlockStyleHeight = 0;
    // The wall declination as the azimuth lines read it, brought within half
    // a turn (degrees, west +): the data block then shows it so, and the
    // declination as typed before them.
    std::optional<double> foldedDeclination;
    // Set once the Italic or the Babylonian hour lines have been drawn: the
    // temporary hours then get no numbers.
    bool sunsetOrSunriseDrawn = false;
    // The dial centre in the typed unit, computed after the line families;
    // empty when it overflows.
    std::optional<PlanePoint> centre;
    // The sun's noon altitude at the summer and the winter solstice, degrees.
    std::optional<double> noonSummer;
    std::optional<double> noonWinter;
};

}  // namespace merivane
