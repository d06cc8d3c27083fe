#pragma once
// DatiQuadrante: the dial state that lasts between runs. It holds the inputs
// as the last snapshot read them (the plane the last drawing stands on, which
// the hour numerals draw on), the dial as first entered (QuadranteIniziale)
// and the transformed state, the hemisphere, the unit factor, and the working
// copies of the sheet size and drawing origin. Each field has one meaning; a
// run that works on another plane, or derives values for its own steps, does
// so on a copy (RunContext::on) or in its own run struct. Every field starts
// at 0.
//
// The latitudes as typed give no sign, and the record of where a drawing
// holds the real sky (the hemisphere of the last drawing and the plane it
// was drawn from, the level plane's mirror, the exact wall) is sealed: only
// the real sky's home and the routines that write that record read them
// (app/sky_key.h).
//
// Units: fields ending in Gradi and all longitudes are degrees, fields ending
// in Rad are radians; lengths are in the typed unit (metres, or millimetres
// with "mm" ticked) unless a comment says otherwise. Latitude is north
// positive; longitude and wall declination west positive.

#include <cstdint>
#include <optional>

#include "app/sky_key.h"
#include "geometry/shadow_point.h"
#include "plot/text_place.h"

namespace merivane {

struct DatiQuadrante {
    // --- Inputs, written by every input snapshot ---
    TypedLatitude LatitudineGradi;  // degrees, north +, as typed in txtLAT
    // rad: the latitude of the plane the drawing stands on, written once a
    // command, by its snapshot: the northern twin's |latitude| (LeggiDati),
    // the latitude as it stands for the universal vertical generator, the
    // exact wall on a transformed dial. It stays for the numerals, which draw
    // on the plane the last drawing left, and for a later snapshot step that
    // cannot read txtLAT. Routines that work on another plane take a copy.
    double LatitudineRad = 0;
    double DeclinazioneGradi = 0;    // degrees, west +, wall declination (txtDec)
    double DeclinazioneRad = 0;      // rad, west +, the snapshot's
    double InclinazioneGradi = 0;    // degrees: 0 vertical, 90 horizontal (txtInc)
    double InclinazioneRad = 0;      // rad, the snapshot's
    double Longitudine = 0;          // degrees, west +; some routines overwrite it
    double LongitudineDigitata = 0;  // degrees, west +, as typed
    double LongitudineFuso = 0;      // degrees: Longitudine + 15 (zone meridian 15 E)
    double Ortostilo = 0;            // length of the orthostyle, the typed unit
    // The chosen lines x = x0, y = y0, x = x1, y = y1 (txtX0, txtY0, txtX1,
    // txtY1) as the last snapshot read them, typed unit; the hour-line and
    // the Italic, Babylonian and temporary tables list their crossings.
    double RettaX0 = 0;
    double RettaY0 = 0;
    double RettaX1 = 0;
    double RettaY1 = 0;
    double X2Equinoziale = 0;  // line x = x2 met with the equinoctial line
    double Y2Equinoziale = 0;  // line y = y2 met with the equinoctial line
    double X3Sustilare = 0;    // line x = x3 met with the substyle
    double Y3Sustilare = 0;    // line y = y3 met with the substyle
    double FrazioneOra = 0;    // parts of an hour: 1, 2 or 4
    // degrees: the sun's declination typed in txtDelta, as the last snapshot
    // read it (the fundamental data report reads it too); a snapshot that
    // cannot read the box leaves the one before.
    double DeclinazioneSole = 0;
    double Densita = 0;         // sampling step of curves drawn point by point
    double AscissaMinima = 0;   // first abscissa of the day-line table
    double AscissaMassima = 0;  // last abscissa of the day-line table
    int OraVeraFuso = 0;        // 1: true time of the zone meridian (ck_Etna ticked)

    // --- QuadranteIniziale: the dial as first entered ---
    double LatitudineIniziale = 0;         // rad
    double DeclinazioneIniziale = 0;       // rad
    double InclinazioneIniziale = 0;       // rad; pi/2 marks a horizontal plane
    double LongitudineIniziale = 0;        // degrees
    double InclinazioneInizialeGradi = 0;  // degrees; 90 marks a horizontal plane

    // --- Hemisphere and signs (+1 stored where the number is 0) ---
    TypedLatitude LatitudineDigitata;  // degrees, sign kept, taken by "Esegui"
    // -1 or +1, 0 until the first "Esegui": the hemisphere the last drawing
    // was drawn in, -1 as a northern twin. Kept and read back by the real
    // sky's own home (app/real_sky_of_dial.h) alone.
    Sealed<int> SegnoEmisfero;
    // The plane the last drawing was drawn from, as its command read the
    // boxes (degrees; the declination as typed, not folded); empty until the
    // first drawing, and again once the user cleared the plot ("Pulisci").
    // It tells a plane "Trasforma" turned while it was on the screen from
    // one whose drawing is still to come. Kept, forgotten and read by the
    // real sky's own home alone.
    struct DrawnPlane {
        TypedLatitude latitude;
        double declination = 0, inclination = 0;
    };
    Sealed<std::optional<DrawnPlane>> PianoDisegnato;
    // Degrees, west +: txtDec as the vertical generator's snapshot (or the
    // hour numerals) last read it, not folded.
    double DeclinazioneDigitata = 0;
    // Degrees, west +: the wall's declination within [-180, 180] that the
    // vertical generator and the azimuth lines draw with (0 for a plane the
    // fundamental data read as horizontal).
    double DeclinazioneDecimale = 0;

    // --- Derived by the generators and reports ---
    // The analytic engine's fundamental angles of the wall, which its first
    // step forms and its later routines read within the same run, on that
    // run's copy of the dial state.
    double ElevazioneStilo = 0;        // rad, the polar style's height over the wall
    double AngoloSustilare = 0;        // rad, the substyle from the vertical
    double AngoloOrarioSustilare = 0;  // rad, the substyle's hour angle
    // rad: the longitude difference between the transformed plane and its
    // equivalent wall, added to every hour angle drawn on that wall; 0 while
    // the dial is not transformed. Lasts while the dial stays transformed,
    // saved in documents; the reports compute their own.
    double DifferenzaLongitudine = 0;
    // Metres: the dial centre the analytic engine's noon line found, for its
    // style construction later in the run (on the run's copy).
    double CentroX = 0, CentroY = 0;
    // rad: the inclination of the plane the transformation turned into the
    // equivalent wall (pi/2 mirrors the wall of a horizontal plane). Lasts
    // while the dial stays transformed, saved in documents.
    Sealed<double> InclinazioneCopia;
    double CorrezioneFuso = 0;          // rad: 15 degrees + txtLonG (west +); vertical snapshot
    double PassoOrario = 0;             // degrees
    double LongitudineEquivalente = 0;  // degrees

    // --- Unit, flags and working copies ---
    double FattoreUnita = 0;                // 1, or 0.001 when lengths are typed in mm
    int QuadranteTrasformato = 0;           // 1 while the dial is the equivalent vertical one
    Sealed<int> TrasformatoOrizzontale;     // 1 when the transformed plane was horizontal
    double DivisoreOrigineY = 0;            // sheet height divisor for the origin
    double PlotShiftX = 0, PlotShiftY = 0;  // metres, copies of the origin
    double AltezzaFoglio = 0, LarghezzaFoglio = 0;  // metres, sheet size at start-up
    // Where the universal vertical generator's next text block starts; empty
    // before the first block of a run.
    std::optional<TextPen> ProssimoBloccoTesto;

    // What the transformation into the equivalent vertical dial wrote into the
    // boxes (degrees, as the snapshot reads them back). A snapshot that reads
    // anything else is looking at a new dial, which ends the transformed state.
    struct WrittenDial {
        TypedLatitude latitude;
        double declination = 0, inclination = 0, longitude = 0;
    };
    WrittenDial TrasformazioneScritta;

    // The dial the transformation took, as its own snapshot read it (degrees,
    // latitude with its typed sign, longitude west positive): the
    // equivalent-dial report describes that dial whatever later snapshots
    // read, and the Qibla texts give the direction from its place.
    struct TypedDial {
        TypedLatitude latitude;
        double declination = 0, inclination = 0, longitude = 0;
    };
    TypedDial TrasformazioneLetta;

    // The equivalent wall the transformation wrote into the boxes, exactly:
    // its latitude and declination in degrees (the boxes show them rounded to
    // five decimals, for the eye) and its horizon ordinate in the typed unit
    // (cut to five); no horizon for the wall of a horizontal plane, whose
    // horizon lies at infinity. Empty where the transformation wrote no wall.
    struct ExactWall {
        double latitude = 0, declination = 0;
        std::optional<double> horizon;
        // The hemisphere the wall is drawn in: -1 where it is written as the
        // northern twin of a wall south of the equator. Decided on the
        // latitude before it is rounded, which reads 0 in the box for a wall
        // within 5e-6 degrees of the equator, on either side of it.
        int hemisphere = 1;
    };
    Sealed<std::optional<ExactWall>> TrasformazioneEsatta;

    // The dial plane's sines and cosines as the last sun projection took
    // them (ProiezioneSole): a run projects a great many suns onto one plane.
    mutable InclinedPlaneTerms projectionPlane;
};

}  // namespace merivane
