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
struct GeneralRun;

struct Services {
    using Routine = std::function<void(Session&)>;
    // A step of the general generator that shares the run's working data.
    using RunStep = std::function<void(Session&, GeneralRun&)>;

    // --- Drawings on the plot control ---
    Routine GraficaDiretta;      // general generator: any declining and inclining plane
    Routine Piana_Esegui;        // universal vertical generator: vertical walls, point by point
    Routine GraficaAnalitica;    // analytic-geometry engine: vertical walls from line equations
    Routine PosizioneOpzionale;  // marks the optional sun or moon position; unticks punto
    Routine NumeriRomani;        // hour numbers along the day line of txtDelta (Roman)
    Routine NumeriArabi;         // the same with Arabic numbers

    // --- Hour-number figures, for the placements of either generator ---
    // A figure at the dial point (x, y) (metres, y up): the angle, the
    // number n and a fifth whole number k.
    using FigureRoutine =
        std::function<void(Session&, double x, double y, double angle, double n, int k)>;
    // A Roman figure 0 to 12, angle in radians (pi/2 upright), turned a
    // further (1 - k) quarter turns.
    FigureRoutine NumeroRomano;
    // An Arabic number of k digits (1 or 2), angle in degrees (90 upright).
    FigureRoutine NumeroArabo;

    // --- Zodiac on the analemma ---
    // ckFunzione, after the vertical generator's analemma: the marks of the
    // sign boundaries (with ckZodiac the signs) and the zone's noon line. It
    // takes the longitude correction and the unit factor the analemma left.
    Routine SegniLemniscataDecMeno20;

    // --- What GraficaDiretta runs, each at its place in the run ---
    Routine LineeDiurneDiretta;     // Ck_DayLightCurves: day lines
    Routine EquinozialeDiretta;     // ck_Equinoziale: equinoctial line
    Routine OreItalicheDiretta;     // ck_Italiche: Italic hours
    Routine OreBabilonicheDiretta;  // ck_babiloniche: Babylonian hours
    Routine OreTemporarieDiretta;   // ckTemp: temporary hours
    Routine OreSustilariDiretta;    // ck_Sustilare: substyle hours
    Routine TriangoloStiloDiretta;  // ck_Triangolo: style triangle
    Routine ZodiacoDiretta;         // ckZodiac: takes its own input snapshot
    Routine Almucantarat;           // ckAlt: almucantars as points
    Routine LemniscataDiretta;      // ck_Lemniscate, northern dial: analemma
    Routine LemniscataSudDiretta;   // ck_Lemniscate, southern dial
    RunStep AsrCurve;               // ckAsr
    RunStep QiblaCurve;             // CkQibla, latitude not 0
    Routine RetteAzimutaliDiretta;  // every run: azimuth lines when ckAz, unticks ckAz

    // --- What Piana_Esegui runs, each at its place in the run (its own
    // families are called directly: hour lines, day lines, equinoctial line,
    // horizon, substyle). Each reads and writes the dial state itself. ---
    Routine NumeriOrariRomaniPiana;  // chkOreAstronomiche and ckRomani: Roman hour figures
    Routine NumeriOrariArabiPiana;   // chkOreAstronomiche and ckArabi: Arabic hour numbers
    Routine OreItalichePiana;        // ck_Italiche: Italic hour lines
    Routine NumeriItalici;           // then, ckRomani unticked: Italic hour numbers
    Routine OreBabilonichePiana;     // ck_babiloniche: Babylonian hour lines
    Routine NumeriBabilonici;        // then, ckRomani unticked: Babylonian hour numbers
    Routine OreTemporariePiana;      // ckTemp: temporary hour lines
    Routine NumeriTemporari;         // then, no Italic or Babylonian lines and ckRomani unticked
    Routine LemniscataPiana;         // ck_Lemniscate: analemma
    Routine TriangoloStiloPiana;     // ck_Triangolo: style triangle
    Routine CurvaQibla;              // CkQibla: Qibla curve
    // ckAlt: Almucantarat, the slot above, which the general generator shares.
    Routine RetteAzimutaliPiana;  // ckAz: azimuth lines
    Routine CurvaAsr;             // ckAsr: the Asr curve, last of the run

    // --- Dial data and the equivalent vertical dial ---
    // Takes a snapshot, then writes the vertical wall with the same dial into
    // txtLAT, txtDec, txtInc ("0"), txtLonG and txtOriz and ticks ck_Etna.
    Routine TrasformaVerticaleEquivalente;
    Routine DatiFondamentali;          // report window Form1
    Routine DatiQuadranteEquivalente;  // report window Form10

    // --- Hour-line reports (each deselects its option button) ---
    Routine TabellaOrarieInclinato;       // Form2
    Routine TabellaOrarieVerticale;       // Form2
    Routine TabellaOrarieLatZero;         // Form2
    Routine TabellaTrigonometriaSferica;  // Form6

    // --- Hour-system intercept tables (each deselects its option button) ---
    Routine TabellaGeometriaAnalitica;  // Form7
    Routine CoordinateLineeDiurne;      // Form8
    Routine CoordinateItaliche;         // Form9
    Routine CoordinateBabiloniche;      // Form4
    Routine CoordinateTemporarie;       // Form3

    // --- World ---
    Routine CaricaMondo;        // reads "mondo.csv", fills cmbStati
    Routine DisegnaMondo;       // draws the country chosen in cmbStati; unticks punto
    Routine CittaSulQuadrante;  // marks the built-in cities; unticks punto
    // The five-pointed star about the dial point (x, y) (metres, y up), of
    // outer radius r (metres), in palette colour 0..15: the optional sun
    // position's mark.
    std::function<void(Session&, double x, double y, double r, int colour)> Stella;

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

// The dictionary's translation of text, or text itself while no dictionary is
// connected.
std::string Translate(Session& app, const std::string& text);
// Translate as a Translator, for the parts that show texts but do not know
// the application.
Translator TranslatorOf(Session& app);

}  // namespace merivane
