#pragma once
// The universal vertical generator's text blocks on the drawing (the style
// triangle's, the Qibla block and the dial data) follow one another down
// the sheet's left edge: the first of a run starts 0.75 m below the origin,
// each later one on the line after the previous block's last line, whatever
// families are ticked and whatever texts (reference-line labels, hour
// numbers) were written between them. They make one text block, so its lines
// stay one text line apart when the drawing is shown at another scale.

namespace merivane {

class RunContext;

// Forgets the blocks of the previous run: the next block is the first.
void StartTextBlocks(const RunContext& run);
// Puts the pen where the next block starts and writes the block's leading
// empty line there.
void BeginTextBlock(const RunContext& run);
// Remembers where the pen stands after the block's last line, in the
// blocks' run.
void EndTextBlock(const RunContext& run);

}  // namespace merivane
