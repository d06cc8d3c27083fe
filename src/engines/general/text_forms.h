#pragma once
// The ways the generators write numbers on the drawing, and the rows of
// their data blocks.

#include <functional>
#include <string>

#include "app/run_context.h"

namespace merivane {

// x cut to five decimals toward minus infinity (-1.2345678 gives -1.23457),
// a value that stands for a whole number taken as that number first (the
// 2 that the rounded pi leaves at 1.9999999998 writes 2, not 1.99999).
double T5(double x);

// A number joined to a text: the shortest form of up to 15 significant
// digits, a 0 before the separator, the system's decimal separator. Throws
// RunTimeError for an infinity or NaN.
std::string Plain(const RunContext& run, double x);

// x cut to five decimals (T5) as a number joined to a text, then `ending`.
std::string CutText(const RunContext& run, double x, const std::string& ending);

// One row of a data block, written at the canvas's current text position in
// the present text colour and stored: the translated label, then value(). A
// value that cannot be computed writes no row, and the rows below move up.
void WriteDataRow(const RunContext& run, const std::string& label,
                  const std::function<std::string()>& value);

}  // namespace merivane
