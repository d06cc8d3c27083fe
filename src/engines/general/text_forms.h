#pragma once
// The two ways the general generator writes numbers on the drawing.

#include <string>

namespace merivane {

class Application;

// x cut to five decimals toward minus infinity (-1.2345678 gives -1.23457).
double T5(double x);

// A number joined to a text: the shortest form of up to 15 significant
// digits, a 0 before the separator, the system's decimal separator. Throws
// RunTimeError for an infinity or NaN.
std::string Plain(Application& app, double x);

}  // namespace merivane
