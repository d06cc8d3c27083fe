#pragma once
// MezzogiornoFuso: the noon line of the vertical generator's dial between
// the two solstice day lines, at the end of the sign-boundary chain.

namespace merivane {

class RunContext;

// Draws the hour line of noon from its point on the summer solstice day line
// (declination +23.445) to its point on the winter one (-23.445), in bright
// red (palette 12): at hour angle 0, or with ck_Etna ticked at 12:00 of the
// zone (hour angle -CorrezioneFuso). Points are the tip's shadow on the
// vertical wall at LatitudineRad and DeclinazioneRad, orthostyle TxtStilo
// times FattoreUnita (metres).
//
// Writes Longitudine := txtLonG. The line is drawn when the winter sun
// casts a shadow (LitSideOfWall: on the lit
// side of the horizon, from a real sun in front of the plane; never on a
// plane facing the ground), from the summer point, or,
// where the summer sun casts none, from where the noon shadows end on the
// way: on the horizon, or at the edge of the sheet where they run off to
// infinity as the sun passes into the wall's plane.
//
// The first failure ends the routine and comes back as RunTimeError (what
// was written stays, nothing is drawn): a box that cannot be read, a
// solstice sun without a point on the wall (at the zenith, or in the wall's
// plane).
void MezzogiornoFuso(const RunContext& run);

}  // namespace merivane
