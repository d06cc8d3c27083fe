#pragma once
// The routines of other subsystems that the main window's commands and
// options start: generators, reports, the world, the numerals, the windows
// they open, the defaults and the dictionary. Each member is empty until the
// subsystem that builds the routine connects it; an empty one does nothing
// (Traduci: gives the text back unchanged). Tests plug in recording
// functions to check which routine a command runs, and in what order.

#include <functional>
#include <string>

#include "ui/translator.h"

namespace merivane {

class Session;
class RunContext;
struct GeneralRun;
struct VerticalRun;

struct Services {
    // What the shell runs: windows, the defaults file.
    using Routine = std::function<void(Session&)>;
    // What draws or reports, within a command's run.
    using RunRoutine = std::function<void(const RunContext&)>;
    // A step of the general generator that shares the run's working data.
    using RunStep = std::function<void(const RunContext&, GeneralRun&)>;
    // The same for the universal vertical generator.
    using VerticalStep = std::function<void(const RunContext&, VerticalRun&)>;
    // A step that stands at the hour angles of the analemma that starts it:
    // its longitude correction, radians from the zone meridian 15 degrees
    // east to the place, west positive.
    using AnalemmaStep = std::function<void(const RunContext&, double correction)>;

    // --- Drawings on the plot control ---
    RunRoutine GraficaDiretta;      // general generator: any declining and inclining plane
    RunRoutine Piana_Esegui;        // universal vertical generator: vertical walls, point by point
    RunRoutine GraficaAnalitica;    // analytic-geometry engine: vertical walls from line equations
    RunRoutine PosizioneOpzionale;  // marks the optional sun or moon position; unticks punto
    RunRoutine NumeriRomani;        // hour numbers along the day line of txtDelta (Roman)
    RunRoutine NumeriArabi;         // the same with Arabic numbers

    // --- Hour-number figures, for the placements of either generator ---
    // A figure at the dial point (x, y) (metres, y up): the angle, the
    // number n and a fifth whole number k.
    using FigureRoutine =
        std::function<void(const RunContext&, double x, double y, double angle, double n, int k)>;
    // A Roman figure 0 to 12, angle in radians (pi/2 upright), turned a
    // further (1 - k) quarter turns.
    FigureRoutine NumeroRomano;
    // An Arabic number of k digits (1 or 2), angle in degrees (90 upright).
    FigureRoutine NumeroArabo;

    // --- Zodiac on the analemma ---
    // ckFunzione, after the vertical generator's analemma: the marks of the
    // sign boundaries (with ckZodiac the signs) and the zone's noon line, at
    // the analemma's longitude correction and with the unit factor it left.
    AnalemmaStep SegniLemniscataDecMeno20;

    // --- What GraficaDiretta runs, each at its place in the run ---
    RunRoutine LineeDiurneDiretta;     // Ck_DayLightCurves: day lines
    RunRoutine EquinozialeDiretta;     // ck_Equinoziale: equinoctial line
    RunRoutine OreItalicheDiretta;     // ck_Italiche: Italic hours
    RunRoutine OreBabilonicheDiretta;  // ck_babiloniche: Babylonian hours
    RunRoutine OreTemporarieDiretta;   // ckTemp: temporary hours
    RunRoutine OreSustilariDiretta;    // ck_Sustilare: substyle hours
    RunRoutine TriangoloStiloDiretta;  // ck_Triangolo: style triangle
    RunRoutine ZodiacoDiretta;         // ckZodiac: on the run's snapshot
    RunRoutine Almucantarat;           // ckAlt: almucantars as points
    RunRoutine LemniscataDiretta;      // ck_Lemniscate, northern dial: analemma
    RunRoutine LemniscataSudDiretta;   // ck_Lemniscate, southern dial
    RunStep AsrCurve;               // ckAsr
    RunStep QiblaCurve;             // CkQibla, latitude not 0
    RunRoutine RetteAzimutaliDiretta;  // every run: azimuth lines when ckAz, unticks ckAz

    // --- What Piana_Esegui runs, each at its place in the run (its own
    // families are called directly: hour lines, day lines, equinoctial line,
    // horizon, substyle). Each reads and writes the dial state itself. ---
    RunRoutine NumeriOrariRomaniPiana;  // chkOreAstronomiche and ckRomani: Roman hour figures
    RunRoutine NumeriOrariArabiPiana;   // chkOreAstronomiche and ckArabi: Arabic hour numbers
    RunRoutine OreItalichePiana;        // ck_Italiche: Italic hour lines
    RunRoutine NumeriItalici;           // then, ckRomani unticked: Italic hour numbers
    RunRoutine OreBabilonichePiana;     // ck_babiloniche: Babylonian hour lines
    RunRoutine NumeriBabilonici;        // then, ckRomani unticked: Babylonian hour numbers
    RunRoutine OreTemporariePiana;      // ckTemp: temporary hour lines
    RunRoutine NumeriTemporari;         // then, no Italic or Babylonian lines and ckRomani unticked
    RunRoutine LemniscataPiana;         // ck_Lemniscate: analemma
    VerticalStep TriangoloStiloPiana;   // ck_Triangolo: style triangle
    RunRoutine CurvaQibla;              // CkQibla: Qibla curve
    // ckAlt: Almucantarat, the slot above, which the general generator shares.
    VerticalStep RetteAzimutaliPiana;  // ckAz: azimuth lines
    RunRoutine CurvaAsr;             // ckAsr: the Asr curve, last of the run

    // --- Dial data and the equivalent vertical dial ---
    // Takes a snapshot, then writes the vertical wall with the same dial into
    // txtLAT, txtDec, txtInc ("0"), txtLonG and txtOriz and ticks ck_Etna.
    RunRoutine TrasformaVerticaleEquivalente;
    RunRoutine DatiFondamentali;          // report window Form1
    RunRoutine DatiQuadranteEquivalente;  // report window Form10

    // --- Hour-line reports (each deselects its option button) ---
    RunRoutine TabellaOrarieInclinato;       // Form2
    RunRoutine TabellaOrarieVerticale;       // Form2
    RunRoutine TabellaOrarieLatZero;         // Form2
    RunRoutine TabellaTrigonometriaSferica;  // Form6

    // --- Hour-system intercept tables (each deselects its option button) ---
    RunRoutine TabellaGeometriaAnalitica;  // Form7
    RunRoutine CoordinateLineeDiurne;      // Form8
    RunRoutine CoordinateItaliche;         // Form9
    RunRoutine CoordinateBabiloniche;      // Form4
    RunRoutine CoordinateTemporarie;       // Form3

    // --- World ---
    RunRoutine CaricaMondo;        // reads "mondo.csv", fills cmbStati
    RunRoutine DisegnaMondo;       // draws the country chosen in cmbStati; unticks punto
    RunRoutine CittaSulQuadrante;  // marks the built-in cities; unticks punto
    // The five-pointed star about the dial point (x, y) (metres, y up), of
    // outer radius r (metres), in palette colour 0..15: the optional sun
    // position's mark.
    std::function<void(const RunContext&, double x, double y, double r, int colour)> Stella;

    // --- Windows ---
    Routine showAbout;             // frmAbout, modal
    Routine showDeclinationBoard;  // loads frmDeclin, then shows it modal
    Routine showNotice;            // the notice window Form5, modeless

    // --- Defaults file ---
    Routine CaricaParametri;  // keyed defaults into the controls
    Routine SalvaParametri;   // the current inputs become the keyed defaults

    // --- Dictionary ---
    std::function<std::string(Session&, const std::string&)> Traduci;
};

// Runs routine when it is connected; an unconnected routine does nothing.
void Run(Session& app, const Services::Routine& routine);
void Run(const RunContext& run, const Services::RunRoutine& routine);

// The dictionary's translation of text, or text itself while no dictionary is
// connected.
std::string Translate(Session& app, const std::string& text);
// Translate as a Translator, for the parts that show texts but do not know
// the application.
Translator TranslatorOf(Session& app);

}  // namespace merivane
