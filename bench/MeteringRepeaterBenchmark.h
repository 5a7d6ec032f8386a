#pragma once

// Measures the metering repeater handling one set of the engine's meter
// blocks (0x1000 to 0x1006) with 1 and with 10 subscribers on each of 500 of
// its meter parameters, delivery included, against a plain object sending as
// many 4-byte messages to the same subscribers in the same run: time per set
// and allocations per block. Needs a QCoreApplication; true when every run
// finished.
bool RunMeteringRepeaterBenchmark();
