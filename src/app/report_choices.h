#pragma once
// The report choices of the input list: each option button starts its
// numeric report when it becomes selected. A choice the latitude does not
// allow only deselects its button; each report writer deselects its own
// button, so that the same report can be chosen again.

namespace merivane {

class Session;
struct DialInputs;

// The hour-line table that suits the boxes as they stand: the inclined
// plane's for any inclination but 0 (on the equator too), otherwise the
// equator's at latitude 0 and the vertical wall's elsewhere.
enum class HourLineTable { Inclined, Vertical, LatitudeZero };
HourLineTable HourLineTableOf(const DialInputs& in);

// Hour-line table: the table that suits the boxes; south of the equator
// that of the dial "Esegui" draws, the northern twin of |latitude|.
void optHorae_Click(Session& app);
// Intercept tables, of the northern twin south of the equator: the
// analytic-geometry table for a vertical plane while "F" is not ticked, else
// the spherical-trigonometry table.
void OptInter_Click(Session& app);
// Day-line table, for a vertical plane only (otherwise the choice stays
// selected and nothing happens).
void Option1_Click(Session& app);
// Italic, Babylonian and temporary hour tables, refused for a dial on the
// equator (not for the equivalent wall of a transformed plane there, whose
// hours are the real place's); of the northern twin south of it.
void OptIta_Click(Session& app);
void OptBab_Click(Session& app);
void OptTEMP_Click(Session& app);

}  // namespace merivane
