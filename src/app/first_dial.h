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

// Whether the dial is a transformed one whose boxes still hold the
// equivalent wall the transformation wrote.
bool HoldsTransformedDial(const RunContext& run);

// The hemisphere the dial of the dial state is drawn in once a snapshot has
// read the boxes, its latitude typed as `typed` (degrees): that of the
// typed latitude, north at 0; on a transformed dial (the snapshot found the
// boxes holding its wall), that of the equivalent wall as it was computed
// (TrasformazioneEsatta).
int HemisphereOfSnapshot(const DatiQuadrante& dati, double typed);

// The hemisphere a run draws the dial of the boxes in, their latitude read
// as `typed` (degrees): that of the typed latitude, north at 0; on a
// transformed dial whose boxes still hold what the transformation wrote, that
// of the equivalent wall as it was computed (TrasformazioneEsatta), which the
// box's five decimals cannot show for a wall within 5e-6 degrees of the
// equator.
int HemisphereOfBoxes(const RunContext& run, double typed);

// The run's typed latitude (txtLAT) and the hemisphere it draws that dial
// in (HemisphereOfBoxes): southern for a dial drawn as its northern twin,
// which the user then mirrors. Throws RunTimeError when txtLAT holds no
// number that fits.
DialLatitude DrawnDialLatitude(const RunContext& run);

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
