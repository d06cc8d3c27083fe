#pragma once
// The twelve zodiac sign routines. Each draws one sign, in outline, about an
// anchor beside the analemma:
//
//   void SegnoX(const RunContext& run, double x, double y, double direction, double fourth);
//
// (x, y) the anchor on the dial plane (metres, y up, not negated), direction
// in degrees (90 stands the sign upright; the placers pass 90), and a fourth
// argument that no sign reads. A sign writes nothing into the dial state and
// keeps nothing between calls. Its height is the zodiac size
// (DialInputs::zodiacSize, txtZodiacsize) times FattoreUnita, taken from the
// run's record at every call:
// 28 glyph units of the sign's design are half that height. At any direction
// the sign is its upright drawing turned about the anchor by direction - 90
// degrees; a negative height turns it by half a turn more, circles and arcs
// keeping a positive radius. A height of 0 draws every stroke collapsed onto
// the anchor (lines of length 0, radii 0), except Pisces, which draws
// nothing.
//
// Errors. Libra, Gemini, Taurus, Aquarius, Sagittarius and Scorpio go on
// after a run-time error: a height that cannot be read counts as 0, a stroke
// that cannot be drawn is left out, and nothing comes back to the caller.
// Pisces, Capricorn, Aries, Virgo, Leo and Cancer end at the first error:
// what they drew stays and RunTimeError comes back to the caller, which goes
// on with its next sign.

namespace merivane {

class RunContext;

// The routine type shared by the twelve.
using ZodiacSignRoutine = void (*)(const RunContext& run, double x, double y, double direction,
                                   double fourth);

// Drawn with lines and true arcs of the canvas.
void SegnoBilancia(const RunContext& run, double x, double y, double direction, double fourth);
void SegnoGemelli(const RunContext& run, double x, double y, double direction, double fourth);
void SegnoToro(const RunContext& run, double x, double y, double direction, double fourth);
void SegnoAcquario(const RunContext& run, double x, double y, double direction, double fourth);
void SegnoSagittario(const RunContext& run, double x, double y, double direction, double fourth);
void SegnoScorpione(const RunContext& run, double x, double y, double direction, double fourth);

// Their arcs drawn as chains of six chords.
void SegnoPesci(const RunContext& run, double x, double y, double direction, double fourth);
void SegnoCapricorno(const RunContext& run, double x, double y, double direction, double fourth);
void SegnoAriete(const RunContext& run, double x, double y, double direction, double fourth);

// Outlines of chains of chords, with true arcs (Virgo) and circles (Leo,
// Cancer).
void SegnoVergine(const RunContext& run, double x, double y, double direction, double fourth);
void SegnoLeone(const RunContext& run, double x, double y, double direction, double fourth);
void SegnoCancro(const RunContext& run, double x, double y, double direction, double fourth);

}  // namespace merivane
