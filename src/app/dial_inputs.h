#pragma once
// DialInputs: every box of the main window the drawing engines, the numerals,
// the reports and the world read, taken at once into one record, so that they
// work on data and never on a window. A command reads the record once, at the
// start of its run (RunContext), and a box the run writes is read back into
// it.

#include <optional>
#include <string>
#include <utility>

#include "app/sky_key.h"
#include "runtime/run_time_error.h"
#include "ui/check_state.h"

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
    // Whether the text holds a number: one that a double holds, finite.
    bool readable() const { return !failure_; }
    // The value, or `otherwise` where the text holds no number that fits.
    double valueOr(double otherwise) const { return failure_ ? otherwise : value_; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    double value_ = 0;
    std::optional<RunTimeError> failure_;
};

// The latitude box's number, read as every box is. It gives the latitude
// typed, whose sign only the real sky's home reads (app/sky_key.h), and what
// carries no sign, not the box's text, which holds the sign; each read but
// readable() throws the reading's failure, as BoxNumber::value does.
class LatitudeBox {
public:
    LatitudeBox() = default;
    explicit LatitudeBox(std::string text) : box_(std::move(text)) {}

    bool readable() const { return box_.readable(); }
    TypedLatitude reading() const { return {box_.value(), LatitudeBoxReading()}; }
    // |latitude|, degrees.
    double magnitude() const { return reading().magnitude(); }
    bool onEquator() const { return reading().onEquator(); }

private:
    BoxNumber box_;
};

// A check box's state. A greyed box is neither ticked nor unticked: a family
// that runs when its box is ticked skips it, and one that runs unless its box
// is unticked runs.
class BoxState {
public:
    BoxState() = default;
    explicit BoxState(int state) : state_(state) {}

    bool ticked() const { return state_ == CheckState::kTicked; }
    bool unticked() const { return state_ == CheckState::kUnticked; }
    bool greyed() const { return state_ == CheckState::kGreyed; }
    int state() const { return state_; }

private:
    int state_ = CheckState::kUnticked;
};

// Lengths are in the unit the "mm" box chooses (metres, or millimetres when
// ticked): multiply by the dial state's FattoreUnita for metres. Angles are
// in degrees.
struct DialInputs {
    // The place and the plane.
    LatitudeBox latitude;   // txtLAT: as typed, north positive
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
    BoxNumber dotSpacing;  // txtDensity: between the dots of the dotted families
    BoxNumber romanSize;   // txtNumbersize: the Roman numerals' height
    BoxNumber arabicSize;  // txtArabi: the Arabic numerals' height
    BoxNumber zodiacSize;  // txtZodiacsize: the zodiac signs' height

    // The place the Qibla points to.
    BoxNumber qiblaLatitude;   // txtQlat: north positive
    BoxNumber qiblaLongitude;  // txtQlon: west positive, east negative

    // The chosen points of the equinoctial line and the substyle, and the
    // range of abscissae the reports tabulate.
    BoxNumber equinoctialX2;       // txtEqx
    BoxNumber equinoctialY2;       // txtEqy
    BoxNumber substyleX3;          // txtSusx
    BoxNumber substyleY3;          // txtSusy
    BoxNumber tableFirstAbscissa;  // txtMinus
    BoxNumber tableLastAbscissa;   // txtMax

    // The world and the built-in places.
    BoxNumber firstPlace;     // txtEAST: the first built-in place marked
    BoxNumber lastPlace;      // txtWest: the last
    BoxNumber outlineFilter;  // Filtertxt: the shortest outline segment drawn
    std::string country;      // cmbStati: the country chosen

    // The families and options.
    BoxState hourLines;         // chkOreAstronomiche
    BoxState dayLines;          // Ck_DayLightCurves
    BoxState italicHours;       // ck_Italiche
    BoxState babylonianHours;   // ck_babiloniche
    BoxState temporaryHours;    // ckTemp
    BoxState equinoctial;       // ck_Equinoziale
    BoxState horizonLine;       // ck_Orizzonte
    BoxState analemma;          // ck_Lemniscate
    BoxState substyleLine;      // ck_Sustilare
    BoxState styleTriangle;     // ck_Triangolo
    BoxState zoneTime;          // ck_Etna: hours of the time zone's meridian
    BoxState qibla;             // CkQibla
    BoxState almucantars;       // ckAlt
    BoxState azimuths;          // ckAz
    BoxState asr;               // ckAsr
    BoxState romanNumerals;     // ckRomani
    BoxState arabicNumerals;    // ckArabi
    BoxState zodiac;            // ckZodiac
    BoxState axes;              // ckAssi
    BoxState alternative;       // ckFunzione ("F"): the other function of some lines and of "P"
    BoxState optionalPosition;  // punto ("P")
    BoxState universal;         // CkUNI: the universal vertical generator
    BoxState millimetres;       // ChCentimetro: lengths typed in millimetres
    BoxState inverted;          // ck_inv ("Inv"): the places seen from the other side

    // The |latitude| (degrees) the dials are computed for, a southern dial
    // being drawn as its northern twin and mirrored. Throws as reading
    // latitude does.
    double northernLatitude() const;
};

// The record of the main window's boxes as they stand now.
DialInputs ReadDialInputs(const MDIForm1& f);

// The refusal, in Italian, of the first number box of the record (in the
// window's order: the latitude first) that is not readable, a number no
// double holds; nullptr when every box holds its number. Each refusal names
// its box; the dictionary gives it in the chosen language.
const char* UnreadableBoxRefusal(const DialInputs& in);

// The refusal, in Italian, that names the number box behind the record's
// field `box`: the one UnreadableBoxRefusal gives when the box holds no
// number.
const char* RefusalOf(BoxNumber DialInputs::*box);

// Writes `text` into the text box behind the record's field `box`, and the
// state into the check box behind `box`; then reads that box back into `in`.
void WriteDialInput(MDIForm1& f, DialInputs& in, BoxNumber DialInputs::*box,
                    const std::string& text);
void WriteDialInput(MDIForm1& f, DialInputs& in, LatitudeBox DialInputs::*box,
                    const std::string& text);
void WriteDialInput(MDIForm1& f, DialInputs& in, BoxState DialInputs::*box, int state);

}  // namespace merivane
