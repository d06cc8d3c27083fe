#pragma once
// The sun for the wall-declination board: from a date and a time of day in
// universal time, the Julian day, the equation of time, the sun's declination
// and its right ascension, from the sun's mean elements referred to 1900
// January 0.5 (Julian day 2415020.0) with the equation of the centre and the
// classical series of the equation of time and of the reduction to the
// equator. The geometric true longitude and the mean obliquity are used: no
// nutation, no aberration.

namespace merivane {

// A calendar date and a time of day in universal time, as numbers. Nothing
// is checked: a month of 13, a day of 40 or an hour of 25 flow through the
// formulas (July 32 is August 1, day 0 the last day of the month before).
struct UtInstant {
    double anno = 0;     // year; 0 is 1 BC
    double mese = 0;     // month, 1 to 12
    double giorno = 0;   // day of the month
    double ore = 0;      // hours
    double minuti = 0;   // minutes
    double secondi = 0;  // seconds, a fraction allowed
};

// What one computation leaves for the board's report.
struct RisultatiEqTempo {
    double GiornoGiuliano = 0;          // Julian day with the fraction of the day
    double MinutiEqTempo = 0;           // E cut toward zero to whole minutes, with E's sign
    double ResiduoEqTempo = 0;          // E - MinutiEqTempo, minutes, with E's sign
    double AscensioneRettaOra = 0;      // hours of the right ascension, rounded down
    double AscensioneRettaMinuti = 0;   // whole minutes of the rest
    double AscensioneRettaSecondi = 0;  // seconds of the rest, with their fraction
};

// The Julian day of the instant. The time moves the day once when it lies
// beyond 24 h or below 0 h; the fraction of the day is rounded to five
// decimals. Dates before 1582 October 15 are Julian, later ones Gregorian.
double GiornoGiulianoDi(const UtInstant& instant);

// The equation of time E in minutes of time (apparent minus mean solar time,
// positive when the sun is ahead of the clock). Fills the record and stores
// the sun's declination, in radians, in declinazioneSole. The right
// ascension is not reduced to one turn: just after the March equinox it
// reads 24 h and more.
double EqTempo(const UtInstant& instant, RisultatiEqTempo& risultati, double& declinazioneSole);

}  // namespace merivane
