#pragma once
// NumeriRomani and NumeriArabi: the hour numbers of a vertical dial along the
// day line of txtDelta, started by the main window's numeral boxes. They add
// to what the canvas holds; clicking a box twice draws the numbers twice.

namespace merivane {

class RunContext;

// For each full hour from 6 in the morning to 6 in the evening (hour angles
// -90 to 90 degrees, less 15 + longitude when ck_Etna is ticked) puts the
// hour's number (6, 7, ..., 12, 1, ..., 6) where the tip's shadow falls on
// the day line of the sun's true declination txtDelta, where the last drawing
// holds that sun (RealSkyOfLastDrawing: on a southern dial's twin the line of
// the other sign, the drawn "Delta opt"), wherever that sun lights the real
// plane (ForEachHourFigure: on a
// transformed dial the plane's own horizon and face, not the wall's) and the
// point lies on the sheet (DrawHourFigure; no test against the frame): a Roman
// figure while ckRomani is ticked, else an Arabic number (two digits for 10,
// 11 and 12), both upright, through the application's NumeroRomano and
// NumeroArabo.
//
// Acts only when txtInc holds 0. The wall is the one the last drawing left in
// the dial state (latitude, wall declination, orthostyle, unit factor), a
// level or inclined plane's taken as its equivalent vertical wall
// (WallOfLastDrawing), which holds the same shadows: the figures stand where
// the real sun's shadow falls on the plane's drawing, typed or transformed,
// the plane facing the sky or the ground, or on the drawing to come of a
// plane "Trasforma" turned while another was on the screen; txtDec,
// txtLonG, txtDelta and ck_Etna are taken from the run's record of the main
// window's boxes (DialInputs). Writes DeclinazioneDigitata and Longitudine.
// No run-time error leaves it: an hour whose figure fails goes on to the
// next.
void NumeriRomani(const RunContext& run);

// The same with Arabic numbers only.
void NumeriArabi(const RunContext& run);

}  // namespace merivane
