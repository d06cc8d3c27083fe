#pragma once
// The main window's keyed defaults: CaricaParametri puts the values of the
// defaults file into 41 inputs and options of MDIForm1, SalvaParametri stores
// their present values there ("!").

namespace merivane {

class Session;

// Each key that the file holds with a non-empty value is applied, in the
// keys' order; a check box changed this way, or a box whose text changes,
// runs its handler as a user's change would. A value that its control
// refuses (a check-box state other than 0, 1 or 2, a number beyond range)
// skips that key only; the loader goes on with the next one. A file that
// exists but cannot be read (a pipe, a device, far too large) changes no
// control and is told once a run.
void CaricaParametri(Session& app);

// Stores every key's present value: a text box's text as it stands, a check
// box's state as "0", "1" or "2". Keys the file holds already keep their
// place, the others are appended in the saver's order. The file is replaced
// once, whole or not at all; a failure, or an old file that cannot be read,
// is shown once and leaves the file as it was.
void SalvaParametri(Session& app);

}  // namespace merivane
