#pragma once
// Almucantarat: the almucantars, the lines of equal sun altitude every 10
// degrees, as rows of points where the tip's shadow falls. Both generators
// draw them ("Almucantarat" ticked), on a plane of any declination and
// inclination.

namespace merivane {

class RunContext;

// Sets FattoreUnita from ChCentimetro and reads the frame, then writes into
// the dial state from the main window: LatitudineRad (|txtLAT|, the twin's),
// Ortostilo (TxtStilo), InclinazioneRad (txtInc) and, on a plane typed as
// horizontal (|txtInc| = 90), DeclinazioneRad 0. DeclinazioneRad and Densita
// are the caller's snapshot's.
//
// For each altitude h = 10, 20, ... degrees up to 90 - latitude + 23.445, and
// each sun declination from -23.45 to 23.45 degrees in steps of 10 Densita
// (widened evenly so that a call stores at most kMostItemsOfAFamily points,
// runtime/sampling_step.h; none for a step of 0 or less), projects the sun at altitude h in the
// morning, and after every morning point the same in the afternoon, onto the plane
// (ProiezioneSole). A point inside the frame and not above the horizon
// ordinate a tan(i) U is set in palette colour 4 (layer "Point"); on a plane
// typed as horizontal every point inside the frame is set once more. A day
// on which the sun never stands at h, or a point that cannot be projected,
// gives no point.
void Almucantarat(const RunContext& run);

}  // namespace merivane
