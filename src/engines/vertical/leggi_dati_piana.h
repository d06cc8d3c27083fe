#pragma once
// LeggiDatiPiana: the universal vertical generator's input snapshot, which
// refreshes the dial state at the start of every run from the main window's
// boxes, taken as one DialInputs record.

namespace merivane {

class RunContext;

// Reads, in this order: the latitude as typed, the wall declination
// (degrees, then radians), the inclination (degrees, then radians), the
// longitude as typed (degrees, west positive), the zone correction (15
// degrees + the longitude, radians: the place lies that far west of the
// zone meridian, 15 degrees east of Greenwich), the declination as typed,
// then in decimal degrees and in radians again, these two within half a
// turn (a wall typed past +-180 degrees is the same wall at D -+ 360), the
// hour step 15 / TxtFraz (degrees), the point step of txtDensity and the
// orthostyle (typed unit); then keeps the dial as first entered, with the
// latitude as it stands (KeepFirstDial). Each box is read as the leading
// number of its text; a step that fails (TxtFraz 0) leaves its field as it
// was and the snapshot goes on.
void LeggiDatiPiana(const RunContext& run);

}  // namespace merivane
