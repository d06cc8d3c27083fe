#pragma once
// NumeroArabo: the Arabic number writer. It splits a number of one or two
// digits into its digits, places them side by side about a point of the dial
// and hands each to the digit routine that draws it (digit_frame.h).

#include <functional>

namespace merivane {

class RunContext;

// A digit routine: (run, anchor x, anchor y, angle a in radians, digit,
// divisor of the height). See digit_frame.h.
using DigitRoutine =
    std::function<void(const RunContext& run, double x, double y, double a, double d, double kd)>;

// The four digit routines. One left null draws nothing (a test's writer can
// leave out the routines it does not look at).
struct DigitRoutines {
    DigitRoutine Cifra3;     // 3
    DigitRoutine Cifre0124;  // 0, 1, 2, 4, any digit below 5 but 3, and every second digit
    DigitRoutine Cifre5679;  // 5, 6, 7, 9 and any digit from 5 on but 8
    DigitRoutine Cifra8;     // 8
};

// One of the four routines.
using DigitSlot = DigitRoutine DigitRoutines::*;

// The program's digit routines.
const DigitRoutines& ProgramDigitRoutines();

// The routine that draws a number's first digit d: below 5 Cifra3 for a 3 and
// Cifre0124 otherwise; from 5 on Cifra8 for an 8 and Cifre5679 otherwise.
DigitSlot FirstDigitRoutine(double d);

// Writes the number N at the dial point (x, y) (metres, y up) at `angle`
// degrees (90 upright, left to right), with the program's digit routines.
void NumeroArabo(const RunContext& run, double x, double y, double angle, double N, int k);

// The writer with the given routines. The first digit is the one the text of
// N (" 12", " 7") starts with; with k = 2 the last digit of N follows it. The
// two anchors lie 110/150 of the half-height of the Arabic size
// (DialInputs::arabicSize, txtArabi) on either side of
// the point along the line of writing, the first on the left (k = 1: the
// point itself). An error in a digit
// routine leaves the writer with the rest of the number undrawn.
void WriteArabicNumber(const RunContext& run, double x, double y, double angle, double N, int k,
                       const DigitRoutines& routines);

}  // namespace merivane
