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

// The exact equivalent wall that "Trasforma" computed in place of the
// latitude and declination (LatitudineGradi, DeclinazioneGradi and
// DeclinazioneRad) read from boxes that show it rounded to five decimals:
// each where it still holds the value written.
void TakeExactWall(DatiQuadrante& d);

// The wall a mark stands on, for a routine that reads the latitude and
// declination boxes itself (LatitudineGradi, DeclinazioneGradi and
// DeclinazioneRad as read): on a transformed dial the exact wall drawn
// (TakeExactWall), and in LatitudineRad the latitude of the northern twin,
// which is the dial drawn for a place south of the equator.
void TakeDrawnWall(const RunContext& run);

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

// The boxes, read as a snapshot reads them, still hold the dial the
// transformation wrote.
bool BoxesHoldTransformedDial(const DatiQuadrante& d, const DialInputs& in);

// Run by the transformation once it has written the equivalent vertical dial
// into the boxes: remembers what it wrote, as a snapshot reads it back.
void RememberTransformedDial(const RunContext& run);

// The horizon of the plane as first entered, as an ordinate on its dial:
// style tan(i0), in the unit of `style`. 0 on a wall first entered as
// vertical; a tan i on the equivalent vertical dial of an inclined plane,
// which stands where the plane's own horizon lies. Empty for a horizontal
// plane, whose horizon lies at infinity, and where it cannot be computed.
std::optional<double> FirstPlaneHorizon(const DatiQuadrante& dati, double style);

}  // namespace merivane
