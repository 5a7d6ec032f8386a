#pragma once

// Measures one channel selector: surface writes of the preamp gain (with the
// pass over every channel fed by the same preamp) and engine values of a
// selected input's filter, each with one subscriber, against the same
// messages to an object that only passes them on; messages per second and
// allocations per message. Needs a QCoreApplication; true when every run
// finished.
bool RunChannelSelectorBenchmark();
