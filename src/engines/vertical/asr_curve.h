#pragma once
// CurvaAsr: the Asr curve of the vertical dial, for each day of the year the
// point where the tip's shadow falls at the afternoon prayer Asr, when a
// vertical rod's shadow equals its length plus its noon shadow ("Asr"
// ticked; the last thing the vertical generator draws).

namespace merivane {

class RunContext;

// Sets FattoreUnita from ChCentimetro and reads the frame; projects on the
// plane of the dial state with the declination of txtDec (degrees, not
// brought within [-180, 180]).
// The horizon ordinate is TxtStilo tan(InclinazioneRad), 0 on the vertical
// wall; none is drawn where it cannot be computed. With ckAsr ticked, for
// each sun declination from -23.45 to 23.45 degrees in steps of 0.05,
// projects the sun at the Asr (local true solar time) onto the plane of the
// dial state (ProiezioneSole) and sets the point in RGB (0, 193, 97) when it
// lies inside the frame and not above the horizon. A day on
// which the sun never reaches the Asr altitude, or a point that cannot be
// projected, gives no point.
void CurvaAsr(const RunContext& run);

}  // namespace merivane
