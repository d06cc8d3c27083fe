#pragma once
// DialInputs: every box of the main window the drawing engines and the
// numerals read, taken at once into one record, so that an engine works on
// data and never on a window. A routine takes the record at its start and
// hands it to its helpers; after a statement of its own that writes a box it
// takes a new one.

#include <optional>
#include <string>

#include "geometry/hemisphere.h"
#include "runtime/run_time_error.h"
#include "ui/check_box.h"

namespace merivane {

class MDIForm1;

// The number a text box holds, read as every typed number is (the leading
// number of its text: "45,5" is 45, "" is 0). A text whose number does not
// fit a double ("1e999") keeps the reading's failure: value() raises it
// again, so the statement that uses the number fails as reading the box did.
class BoxNumber {
public:
    BoxNumber() = default;
    explicit BoxNumber(std::string text);

    // Throws the RunTimeError the reading raised.
    double value() const;
    bool readable() const { return !failure_; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    double value_ = 0;
    std::optional<RunTimeError> failure_;
};

// A check box's state. A greyed box is neither ticked nor unticked: a family
// that runs when its box is ticked skips it, and one that runs unless its box
// is unticked runs.
class BoxState {
public:
    BoxState() = default;
    explicit BoxState(int state) : state_(state) {}

    bool ticked() const { return state_ == CheckBox::kTicked; }
    bool unticked() const { return state_ == CheckBox::kUnticked; }
    bool greyed() const { return state_ == CheckBox::kGreyed; }

private:
    int state_ = CheckBox::kUnticked;
};

// Lengths are in the unit the "mm" box chooses (metres, or millimetres when
// ticked): multiply by the dial state's FattoreUnita for metres. Angles are
// in degrees.
struct DialInputs {
    // The place and the plane.
    BoxNumber latitude;     // txtLAT: as typed, north positive
    BoxNumber longitude;    // txtLonG: west positive, east negative
    BoxNumber declination;  // txtDec: the plane's, west positive, east negative
    BoxNumber inclination;  // txtInc: zenithal, 0 a vertical wall, 90 facing the sky
    BoxNumber orthostyle;   // TxtStilo: the style's length at right angles to the plane
    BoxNumber horizon;      // txtOriz: the horizon's ordinate on the drawing
    BoxNumber substyle;     // txtSUBSTYLE: the universal dial's substyle angle

    // The sun chosen for the optional day line and the optional position.
    BoxNumber sunDeclination;  // txtDelta: north positive
    BoxNumber hourAngle;       // txtAO: negative in the morning

    // The hours drawn.
    BoxNumber hourFraction;  // TxtFraz: lines an hour (2 draws the half hours)
    BoxNumber firstHour;     // TxtInizio: hours of the day, 0 to 24
    BoxNumber lastHour;      // TxtFine: hours of the day, 0 to 24

    // The chosen lines that frame the drawing: x = x0, y = y0, x = x1, y = y1.
    BoxNumber frameX0;  // txtX0
    BoxNumber frameY0;  // txtY0
    BoxNumber frameX1;  // txtX1
    BoxNumber frameY1;  // txtY1

    // Densities and figure sizes.
    BoxNumber dotSpacing;    // txtDensity: between the dots of the dotted families
    BoxNumber romanSize;     // txtNumbersize: the Roman numerals' height
    BoxNumber arabicSize;    // txtArabi: the Arabic numerals' height
    BoxNumber zodiacSize;    // txtZodiacsize: the zodiac signs' height

    // The place the Qibla points to.
    BoxNumber qiblaLatitude;   // txtQlat: north positive
    BoxNumber qiblaLongitude;  // txtQlon: west positive, east negative

    // The families and options.
    BoxState hourLines;        // chkOreAstronomiche
    BoxState dayLines;         // Ck_DayLightCurves
    BoxState italicHours;      // ck_Italiche
    BoxState babylonianHours;  // ck_babiloniche
    BoxState temporaryHours;   // ckTemp
    BoxState equinoctial;      // ck_Equinoziale
    BoxState horizonLine;      // ck_Orizzonte
    BoxState analemma;         // ck_Lemniscate
    BoxState substyleLine;     // ck_Sustilare
    BoxState styleTriangle;    // ck_Triangolo
    BoxState zoneTime;         // ck_Etna: hours of the time zone's meridian
    BoxState qibla;            // CkQibla
    BoxState almucantars;      // ckAlt
    BoxState azimuths;         // ckAz
    BoxState asr;              // ckAsr
    BoxState romanNumerals;    // ckRomani
    BoxState arabicNumerals;   // ckArabi
    BoxState zodiac;           // ckZodiac
    BoxState axes;             // ckAssi
    BoxState alternative;      // ckFunzione ("F"): the other function of some lines and of "P"
    BoxState optionalPosition; // punto ("P")

    // The typed latitude with its hemisphere; its drawn() is the |latitude|
    // the dials are computed for, a southern dial being drawn as its northern
    // twin and mirrored. Throws as reading latitude does.
    DialLatitude dialLatitude() const;
};

// The record of the main window's boxes as they stand now.
DialInputs ReadDialInputs(const MDIForm1& f);

}  // namespace merivane
