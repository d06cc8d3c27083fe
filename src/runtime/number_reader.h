#pragma once
// Text to number: the leading-number reader used for every box the program reads,
// and the strict reader for the few texts that must be a number as a whole.
// Both take "." as the only decimal separator, whatever the locale.

#include <string_view>

namespace merivane {

// The leading number of text, 0 when none leads. Leading blanks and tabs are
// skipped; the number is an optional "+" or "-", digits with at most one ".", and an
// optional exponent "E" or "e" with an optional sign and digits. Any other character
// ends the number: "45,5" reads 45, "1-.2" reads 1, "abc" reads 0.
// A number beyond double range ("1e999") throws RunTimeError (Overflow); one too
// small for a double reads 0.
double Val(std::string_view text);

// The whole text as a number, blanks and tabs around it allowed. Throws RunTimeError
// (TypeMismatch) when the text, the empty text included, is not a number of the form
// Val reads, and Overflow when it is beyond double range.
double NumberText(std::string_view text);

// NumberText rounded to a whole number, an exact half to the even one ("2.5" gives 2,
// "3.5" gives 4). Throws as NumberText does, and Overflow beyond the range of int.
int CIntText(std::string_view text);

}  // namespace merivane
