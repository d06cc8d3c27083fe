#pragma once
// LeggiDati: the input snapshot that copies the main window's inputs into the
// dial state. Every generator and report takes one before it reads the record.

namespace merivane {

class Application;

// Reads the boxes (each as the leading number of its text) into the input
// fields of DatiQuadrante and counts the snapshot. A step that fails leaves
// its field as it was and the snapshot goes on with the next step.
void LeggiDati(Application& app);

}  // namespace merivane
