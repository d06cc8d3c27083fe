#pragma once
// The shared angle and time helpers. They use the program's truncated pi
// (3.141592654), which fixes the exact numbers the dials and reports show,
// and they fail (RunTimeError) where their arithmetic has no value, a
// division by zero or the root of a negative: the caller's statement guard
// decides what a failure means.

namespace merivane {

// Direction of the point (x, y) counterclockwise from +x, radians in [0, 2 pi).
// Fails (RunTimeError) when x is 0, as the division y / x it starts with does.
double Atn2(double y, double x);

// arctan(x / sqrt(1 - x x)): fails for |x| >= 1 (division by zero at +-1, an
// invalid square root beyond).
double ArcSin(double x);

// pi/2 - ArcSin(x): fails exactly where ArcSin fails, so ArcCos(1) is an error.
double ArcCos(double x);

// A value split into its whole part (rounded down), whole minutes and seconds
// with their fraction: 33.9 gives 33, 53 and 59.99..., -0.25 gives -1, 45, 0.
// Nothing is rounded, so minutes never carry into the whole part.
struct Sexagesimal {
    double whole = 0;
    double minutes = 0;
    double seconds = 0;
};
Sexagesimal SplitSexagesimal(double value);

// The parts as they print with the seconds rounded to `secondsDecimals`
// decimals: seconds that round to 60 are 0 of the next minute, and 60
// minutes the next whole. With two decimals 17.9999999 hours is 18, 0 and 0,
// not 17, 59 and 60.00. Parts are taken as split: minutes and seconds not
// negative.
Sexagesimal CarryRoundedSeconds(Sexagesimal parts, int secondsDecimals);

// SplitSexagesimal(value) with that carry.
Sexagesimal SplitSexagesimal(double value, int secondsDecimals);

// Splits an angle in degrees into whole hours (the result, rounded down) and
// minutes and seconds (positive, seconds not rounded).
double GradiToOre(double degrees, double& minutes, double& seconds);

// Reduces an angle in degrees into one turn: [0, 360) for a positive angle,
// (0, 360] for zero or a negative one.
double NormalizzaGradi(double degrees);

}  // namespace merivane
