#pragma once
// AngoliFondamentali, the first step of every run of the analytic engine,
// and the wall as the run's shared state holds it.

#include "engines/analytic/analytic_wall.h"
#include "geometry/shadow_point.h"

namespace merivane {

class RunContext;
struct DatiQuadrante;

// Writes AngoloSustilare, ElevazioneStilo and AngoloOrarioSustilare from the
// latitude and the wall declination of the run's snapshot
// (FundamentalAnglesOf). Returns false, and leaves the three fields as they
// were, when the angles cannot be formed.
bool AngoliFondamentali(const RunContext& run);

// Writes the three angles into the dial state.
void StoreFundamentalAngles(DatiQuadrante& dati, const FundamentalAngles& angles);

// The wall the routines of a run work on: the three angles as the run left
// them in the dial state (the noon line and the solstice data rewrite some)
// and the orthostyle in Ortostilo.
AnalyticWall WallOfRun(const DatiQuadrante& dati);

// The same wall as the tip's shadow takes it: exactly vertical, at the
// latitude typed (LatitudineGradi, made positive), with the orthostyle of
// the run.
ShadowPlane ShadowWallOfRun(const DatiQuadrante& dati);

}  // namespace merivane
