#pragma once
// The hemisphere of a dial. A dial south of the equator is computed and drawn
// as the northern dial of the same latitude in absolute value (its twin),
// which the user mirrors with "Invert X" once it is drawn. The latitude keeps
// its sign where it is typed and stored; every routine that computes takes
// the twin's latitude and the hemisphere from here.
//
// In the twin a sun of declination d stands where the real dial's sun of
// declination -d does (the same hour angle): a true declination enters the
// twin multiplied by the hemisphere.

namespace merivane {

struct DialLatitude {
    double typed = 0;    // degrees, north positive, as typed
    int hemisphere = 1;  // -1 south of the equator; +1 north of it and on it

    // The latitude the dial is computed for: |typed|, degrees.
    double drawn() const;
    // A true declination of the sun (degrees or radians) as the twin takes it.
    double twinDeclination(double trueDeclination) const { return hemisphere * trueDeclination; }
};

DialLatitude DialLatitudeOf(double typedDegrees);

// The hemisphere a dial-state sign names: -1 only for -1; a sign not yet set
// (0, before any run) counts as north.
int HemisphereOf(int segnoEmisfero);

// The hemisphere of a computed wall at `latitudeDegrees`: -1 only for a
// latitude south of the equator by more than the rounding residue the
// rounded pi leaves (WholeDegreesWhereResidue); a wall within that residue
// of 0 lies on the equator and is northern, as a typed 0 is.
int WallHemisphere(double latitudeDegrees);

}  // namespace merivane
