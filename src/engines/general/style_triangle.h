#pragma once
// TriangoloStiloDiretta: the style triangle of the general generator, the
// template from which the gnomon is cut: foot, tip and centre folded down into
// the dial plane about the substyle line.

#include "app/run_context.h"

namespace merivane {

// Draws the dial centre C (where the polar style meets the plane) and the tip
// T of the orthostyle folded into the plane as red points, then the polar
// style T-C ("polar style"), the orthostyle T-foot ("pillar") and the
// substyle C-foot ("substyle"), and a grey vertical through C from the top of
// the sheet down to three times the origin's depth. The fold puts the right
// angle at the foot, so T-C has the polar style's true length.
//
// Reads LatitudineRad, DeclinazioneRad, InclinazioneRad, DeclinazioneGradi
// and Ortostilo; writes FattoreUnita (from
// ChCentimetro). On a vertical plane at the equator the substyle lies
// horizontal towards the side of the declination (west when the typed one
// is 0). A point that cannot be computed or lies at infinity (C with the polar
// style parallel to the plane, T with the substyle angle undefined) is not
// drawn, nor is any line that ends on it.
void TriangoloStiloDiretta(const RunContext& run);

}  // namespace merivane
