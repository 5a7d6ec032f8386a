#pragma once

// Measures one action tick of 64 graphic EQ units in a graphic mode with all
// 28 faders of each moved in that tick (correction, bells, writes and the
// informs on parameters 4 + b and 3 to one subscriber), against a tick with
// nothing pending, with time and allocations per unit and for all 64. Needs a
// QCoreApplication; true when every run finished.
bool RunGraphicEQBenchmark();
