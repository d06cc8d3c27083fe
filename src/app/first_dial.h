#pragma once
// The dial as first entered (QuadranteIniziale) and the transformed state.
//
// Computations made after an inclined dial was replaced by its equivalent
// vertical dial must still see the dial the user entered: its horizon, the
// horizontal-plane test, the unequal hours. So every snapshot refreshes the
// kept dial while the dial is not a transformed one, and a snapshot that finds
// a new dial in the boxes (typed, opened or loaded) ends the transformed state.

#include <optional>

#include "app/run_context.h"
#include "geometry/hemisphere.h"

namespace merivane {

struct DatiQuadrante;

// How a snapshot draws the typed latitude: as the northern twin's |latitude|
// (the generators and reports that draw a southern dial as its mirrored
// twin) or as it stands (the universal vertical generator, which draws a
// southern wall as it is).
enum class DrawnLatitude { NorthernTwin, AsTyped };

// Run by every input snapshot once the input fields are read: ends the
// transformed state when the boxes no longer hold the dial the transformation
// wrote (re-enabling the boxes it disabled), takes the latitude of the plane
// drawn (LatitudineRad, the one place a snapshot writes it) from the typed
// one as `drawn` says, then, unless the dial is a transformed one, copies
// latitude, declination, inclination and longitude into QuadranteIniziale
// and sets DifferenzaLongitudine to 0. On a transformed dial the snapshot
// takes the equivalent wall's exact latitude and declination for each
// box that still holds the value the transformation wrote
// (TrasformazioneEsatta): its own value once the user types another.
void KeepFirstDial(const RunContext& run, DrawnLatitude drawn);

// The horizon ordinate (typed unit) that txtOriz, read as `boxValue`,
// stands for: on a transformed dial the exact ordinate of the plane's
// horizon while the box still holds it as the transformation wrote it, cut
// to five decimals; otherwise the box's own value.
double TransformedHorizon(const DatiQuadrante& dati, double boxValue);

// The same test made on the boxes before a snapshot is taken, for a routine
// that must know whether the dial is still the transformed one before it
// reads the inputs (the general generator's refusal of a transformed
// horizontal dial): ends the transformed state when the boxes hold a new
// dial.
void EndTransformedStateOnNewDial(const RunContext& run);

// Whether the boxes still hold the equivalent wall of a plane first entered
// as horizontal, which the general generator cannot draw from them ("Funzione
// disabilitata"); ends the transformed state first when they hold a new dial.
bool HoldsTransformedLevelPlane(const RunContext& run);

// The hemispheres of the dial the boxes `in` hold, with the dial state `dati`
// (RunContext::hemispheres holds them for a run): on a transformed dial
// whose boxes still hold the wall the transformation wrote, the place is the
// one "Trasforma" read, the wall the one it computed (which the box's five
// decimals cannot show for a wall within 5e-6 degrees of the equator), and
// the dial is drawn as the wall's twin where the wall lies south of the
// equator, as the twin of a southern place's level plane whatever its wall.
// On any other dial the place and the drawing are the latitude box's, and
// there is no wall; a latitude box that cannot be read names no dial, and
// both are north.
DialHemispheres DialHemispheresOf(const DialInputs& in, const DatiQuadrante& dati);

// The hemispheres of the dial the last drawing drew, as the dial state holds
// it for a routine that draws on that drawing without a snapshot of its own
// (the numerals, the zodiac) and for the generators' families after their
// snapshot: the drawing's as the drawing's run stored it (SegnoEmisfero; a
// dial state never drawn counts as north), the place that of the latitude
// the transformation read on a transformed dial, the drawing's otherwise.
DialHemispheres HemispheresOfLastDrawing(const DatiQuadrante& dati);

// Run by the transformation once it has written the equivalent vertical dial
// into the boxes: remembers what it wrote, as a snapshot reads it back.
void RememberTransformedDial(const RunContext& run);

// The sign that mirrors the sun's declination on the equivalent vertical
// dial of a horizontal plane: -1 while the dial is that transformed dial
// (InclinazioneCopia exactly pi/2), 1 otherwise. InclinazioneCopia outlives
// the transformation, so a later ordinary wall must not be mirrored.
int TransformedHorizontalMirror(const DatiQuadrante& dati);

// The horizon of the plane as first entered, as an ordinate on its dial:
// style tan(i0), in the unit of `style`. 0 on a wall first entered as
// vertical; a tan i on the equivalent vertical dial of an inclined plane,
// which stands where the plane's own horizon lies. Empty for a horizontal
// plane, whose horizon lies at infinity, and where it cannot be computed.
std::optional<double> FirstPlaneHorizon(const DatiQuadrante& dati, double style);

}  // namespace merivane
