#pragma once
// The digit routines of the Arabic digits other than the 3 (digit_3.h), with
// the arguments digit_frame.h describes: each chooses its glyph by the digit
// d (compared for equality) and draws it at the anchor (x, y), written at
// the angle a (radians, pi/2 upright), half as high as the Arabic size
// (DialInputs::arabicSize, txtArabi) over kd.

namespace merivane {

class RunContext;

// The 1, 2, 4 or 0 (tested in that order); any other digit draws the 1.
void Cifre0124(const RunContext& run, double x, double y, double a, double d, double kd);

// The 5, 6, 7 or 9 (tested in that order); any other digit draws the 5. The
// 9 is the 6's outline turned by half a turn about the anchor, with the 6's
// hole as a whole circle only; the caller's angle is left as it was.
void Cifre5679(const RunContext& run, double x, double y, double a, double d, double kd);

// The 8, whatever d holds.
void Cifra8(const RunContext& run, double x, double y, double a, double d, double kd);

}  // namespace merivane
