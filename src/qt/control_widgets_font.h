#pragma once
// The font a control's text is shown in: the application's font for the kind
// of widget with the model's bold and point size, made smaller in half points,
// down to a legible floor, until the text fits the place the form gives it.
// Forms are laid out in twips for a narrow 8-point font; the desktop's font is
// usually wider and taller, and a caption cut off at its end reads wrong.

#include <QFont>
#include <functional>
#include <optional>

namespace merivane {

// Below this the text is no longer comfortably legible; a text that does not
// fit even so keeps this size and is cut (or elided) by its widget.
constexpr double kSmallestFittedPointSize = 7.0;

// base with the model's bold and, when given, its point size.
QFont modelFont(const QFont& base, bool bold, std::optional<double> points);

struct FittedFont {
    QFont font;
    bool fits = true;
};

// The largest size from preferred's own down to kSmallestFittedPointSize (or
// preferred's size when that is smaller) in half points for which fits holds.
FittedFont fitFont(const QFont& preferred, const std::function<bool(const QFont&)>& fits);

}  // namespace merivane
