#pragma once
// The routines of other subsystems that the main window's commands and
// options start: generators, reports, the world, the numerals, the windows
// they open, the defaults and the dictionary. Each member is empty until the
// subsystem that builds the routine connects it; an empty one does nothing
// (Traduci: gives the text back unchanged). Tests plug in recording
// functions to check which routine a command runs, and in what order.

#include <functional>
#include <string>

namespace merivane {

class Application;

struct Services {
    using Routine = std::function<void(Application&)>;

    // --- Drawings on the plot control ---
    Routine GraficaDiretta;      // general generator: any declining and inclining plane
    Routine Piana_Esegui;        // universal vertical generator: vertical walls, point by point
    Routine GraficaAnalitica;    // analytic-geometry engine: vertical walls from line equations
    Routine PosizioneOpzionale;  // marks the optional sun or moon position; unticks punto
    Routine NumeriRomani;        // hour numbers along the day line of txtDelta (Roman)
    Routine NumeriArabi;         // the same with Arabic numbers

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

    // --- Windows ---
    Routine showAbout;             // frmAbout, modal
    Routine showDeclinationBoard;  // loads frmDeclin, then shows it modal
    Routine showNotice;            // the notice window Form5, modeless

    // --- Defaults file ---
    Routine CaricaParametri;  // keyed defaults into the controls
    Routine SalvaParametri;   // the current inputs become the keyed defaults

    // --- Dictionary ---
    std::function<std::string(Application&, const std::string&)> Traduci;
};

// Runs routine when it is connected; an unconnected routine does nothing.
void Run(Application& app, const Services::Routine& routine);

// The dictionary's translation of text, or text itself while no dictionary is
// connected.
std::string Translate(Application& app, const std::string& text);

}  // namespace merivane
