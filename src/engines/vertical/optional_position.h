#pragma once
// PosizioneOpzionale: marks on the drawing where the tip's shadow falls for
// one chosen position of the sun (or the moon), on the plane of the main
// window's current inputs, whichever generator drew the dial ("P" with
// ckFunzione not ticked).

namespace merivane {

class RunContext;

// Writes the status text "Optional position" (translated), sets
// FattoreUnita from ChCentimetro and writes into the dial state
// LatitudineGradi (txtLAT as typed) and LatitudineRad (the twin's, |txtLAT|),
// InclinazioneGradi (txtInc), DeclinazioneGradi and
// DeclinazioneRad (txtDec; 0 on a plane typed at inclination 90) and
// Ortostilo (TxtStilo). The sun is a real one: its local hour angle is txtAO
// (its hour angle at longitude 0, degrees, west positive) less the real
// place's longitude, its declination txtDelta; the mark stands where the
// run's real sky holds that sun on the plane drawn (the northern twin of a
// southern dial, the equivalent wall of a transformed plane).
//
// Projects that sun through the tip onto the plane, without testing the
// frame, the horizon or the side the sun is on, and draws there a disc of
// radius 0.381966 R (outline palette 14, filled in palette 9, stored) and the
// star Stella of outer radius R = a U / 20 in palette 15; last it unticks
// punto. It has no error handler: a failure (the sun's rays parallel to the
// plane, a value that overflows) goes back to the caller with no mark drawn
// and punto still ticked.
void PosizioneOpzionale(const RunContext& run);

}  // namespace merivane
