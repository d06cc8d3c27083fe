#pragma once
// Connects the hour numerals to the application: the numeral boxes reach
// NumeriRomani and NumeriArabi, and the placements of either generator
// NumeroRomano and NumeroArabo, through the application's services.

namespace merivane {

class Application;

void ConnectHourNumerals(Application& app);

}  // namespace merivane
