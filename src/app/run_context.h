#pragma once
// RunContext: one command's run. "Esegui", "Grafica analitica", a report, a
// numerals click: each reads the main window's boxes once into a DialInputs
// record and hands its engines, glyphs and reports this context, which holds
// the record and the few things they work with: the dial state that lasts
// between runs, the plot surface, the services they call and the platform.
// A routine never reaches the windows: a box it writes goes through the
// context, which writes the control and then the record, so that the
// routines after it in the run read what a re-read of the window would.
//
// The context is a handle: copies refer to the same run and the same record,
// and a const context still draws, writes and calls (what it refers to is not
// const). A session converts to a fresh run, whose record is read at the
// conversion: a routine started on its own (a test, a window's hook) reads
// the boxes as they stand when it starts.
//
// A run is not opened on boxes whose latitude names no place (beyond the
// poles), nor on boxes one of which holds a number no double holds ("1e999"):
// the user is told which box, once in the command under way, and the command
// stops there (PlaceRefused) before anything is drawn, computed or written.
// A command that takes the Qibla place refuses it the same way, before it
// draws, and so does a routine that cannot compute in finite numbers with
// the value a box holds (refuse), before it computes anything.

#include <memory>
#include <string>
#include <vector>

#include "app/dial_inputs.h"
#include "geometry/real_sky.h"
#include "runtime/run_time_error.h"
#include "ui/translator.h"

namespace merivane {

class Session;
class Platform;
class daZoza;
struct DatiQuadrante;
struct Services;

// The report option buttons of the main window, which a report deselects
// once it has run, so that choosing it again runs it again.
enum class ReportChoice { HourLines, Intercepts, DayLines, Italic, Babylonian, Temporary };

// Deselects a report option button of the main window.
void DeselectReportChoice(MDIForm1& f, ReportChoice choice);

// What stops a command whose boxes name no place or hold no number, once the
// user has been told. A run-time error, so that the event that started the
// command ends there as after any other.
class PlaceRefused : public RunTimeError {
public:
    PlaceRefused();
};

// The tag of a run that takes no place from the boxes (the world outline's
// loading): neither a latitude beyond the poles nor a box holding no number
// stops it.
struct WithoutPlace {};

class RunContext {
public:
    // A run on the boxes as they stand now. Throws PlaceRefused, the user
    // told, when their latitude names no place or a box holds no number.
    RunContext(Session& app);  // NOLINT(google-explicit-constructor): see the header's note
    // A run on the boxes as they stand now, whatever they hold.
    RunContext(Session& app, WithoutPlace);

    // Throws PlaceRefused, the user told, when the Qibla box's latitude
    // names no place. Called by a command that draws or writes the Qibla
    // before it draws anything.
    void requireQiblaPlace() const;
    // Throws PlaceRefused, the user told as for a box that holds no number
    // (once in the command under way, naming the box behind `box`): called
    // by a routine that cannot compute in finite numbers with the value the
    // box holds, before it computes, keeps or writes anything.
    [[noreturn]] void refuse(BoxNumber DialInputs::*box) const;

    // The boxes, read once at the start of the run (and followed by the
    // writes made through setText and setState).
    const DialInputs& in() const { return *record_; }
    // Where the drawing of the dial the boxes hold keeps the real sky
    // (RealSkyOfDial), taken once when the run opens: whether it is drawn
    // as its northern twin, the real place's and the equivalent wall's
    // hemispheres, at which declination and hour angle it holds each real
    // sun and which of its shadows stand for a sun that lights the real
    // plane. Every generator, table, notice, "P" and place of the run asks
    // it here.
    const RealSky& sky() const { return sky_; }
    const DialHemispheres& hemispheres() const { return sky_.hemispheres; }

    DatiQuadrante& dati;  // the dial state: what lasts between runs
    daZoza& plot;         // the plot window's drawing surface
    Services& services;
    Platform& platform;

    // The same run working on `dial` in place of the dial state: a report
    // that describes another plane than the one drawn (the dial as first
    // entered, an equivalent wall) works on a copy, so that what it derives
    // never reaches later drawings.
    RunContext on(DatiQuadrante& dial) const;

    // The dictionary's translation of an Italian text.
    std::string T(const std::string& italian) const;
    Translator translator() const;

    // Writes a text box of the record's and reads it back into the record.
    void setText(BoxNumber DialInputs::*box, const std::string& text) const;
    void setText(LatitudeBox DialInputs::*box, const std::string& text) const;
    // Sets a check box of the record's and reads it back into the record.
    void setState(BoxState DialInputs::*box, int state) const;
    // Deselects a report option button.
    void deselect(ReportChoice choice) const;
    // Fills the country list with `names`, in order, chooses the first and
    // shows the outline filter's box.
    void offerCountries(const std::vector<std::string>& names) const;
    // The boxes of the curves drawn in the real place's sky, which the
    // equivalent vertical dial's place does not share: the Qibla curve, the
    // almucantars, the Asr curve and the azimuth lines. Withdrawn (unticked
    // and disabled) by the transformation, offered again when its state ends.
    void offerRealSkyCurves(bool offered) const;
    // Shows the plot window, which the user may have closed (hidden).
    void showPlotWindow() const;

private:
    RunContext(const RunContext& run, DatiQuadrante& dial);

    Session& app_;
    std::shared_ptr<DialInputs> record_;
    RealSky sky_;
};

}  // namespace merivane
