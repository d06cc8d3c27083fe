#pragma once
// OreItalicheDiretta, OreBabilonicheDiretta and OreTemporarieDiretta: the
// hour lines of the hour systems counted from sunrise and sunset, each the
// path of the tip's shadow over the year at one hour of its system.

#include "app/run_context.h"

namespace merivane {

// Each sets FattoreUnita from ChCentimetro and traces, for the hours h from
// the first to the last, F lines an hour (F the hour fraction, TxtFraz, 1
// when it is 0; F below 0 draws nothing; a finer fraction than one line a
// minute draws the whole minutes, see HourLines in runtime/sampling_step.h),
// the sun over the declination from -23.445 to 23.445 degrees in steps of
// 0.05, widened where the family would store more than kMostItemsOfAFamily
// segments, at the hour angle of hour h plus DifferenzaLongitudine. The
// semi-diurnal arc H0 is that of the real sun at the real place (RealSky: the
// latitude as first entered, in the hemisphere it was typed in, and the drawn
// declination taken back to the real sun's, the opposite one on a drawing
// with the "InvertX" notice); declinations at which the sun neither rises nor
// sets there are skipped. The hour h and the sun's being up (|t| <= H0) are
// taken on the real place's hour angle t, before DifferenzaLongitudine is
// added. A segment joins two samples whose suns stand in front of the plane's
// lit face (LitSideOfDial), the newer inside the frame of the chosen lines.
// A run-time error abandons the statement it occurs in.

// Italic hours, counted from the previous sunset: hours TxtInizio to
// TxtFine, t = pi h/12 + H0 - 2 pi, only while the sun is up; colour 12, layer
// "Ita". Hour 24 is sunset.
void OreItalicheDiretta(const RunContext& run);

// Babylonian hours, counted from sunrise: hours TxtInizio to TxtFine,
// t = pi h/12 - H0, only while the sun is up; colour 11, layer "Bab". Hour 0 is
// sunrise.
void OreBabilonicheDiretta(const RunContext& run);

// Temporary hours, the day from sunrise to sunset in twelve: hours 0 to 12,
// t = (h/6 - 1) H0; colour 3, layer "Temp". Hour 6 is noon.
void OreTemporarieDiretta(const RunContext& run);

}  // namespace merivane
