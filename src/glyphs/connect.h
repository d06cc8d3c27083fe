#pragma once
// Connects the glyphs to the application's services: the numeral boxes reach
// NumeriRomani and NumeriArabi, the placements of either generator
// NumeroRomano and NumeroArabo, and the generators the zodiac.

namespace merivane {

struct Services;

void ConnectHourNumerals(Services& services);

// Connects the zodiac on the analemma: the general generator's
// ZodiacoDiretta and the sign-boundary chain the vertical generator's
// analemma starts.
void ConnectZodiac(Services& services);

}  // namespace merivane
