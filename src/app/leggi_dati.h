#pragma once
// LeggiDati: the input snapshot that copies the main window's inputs into the
// dial state. Every generator and report takes one before it reads the record.

#include "geometry/hemisphere.h"

namespace merivane {

class Session;
class MDIForm1;

// Reads the boxes (each as the leading number of its text) into the input
// fields of DatiQuadrante and counts the snapshot. A step that fails leaves
// its field as it was and the snapshot goes on with the next step.
void LeggiDati(Session& app);

// The latitude in txtLAT (the leading number of its text) and its
// hemisphere. The box keeps what the user typed; the routines that compute
// take DialLatitude::drawn. Throws RunTimeError for a number beyond range.
DialLatitude TypedLatitude(const MDIForm1& f);

}  // namespace merivane
