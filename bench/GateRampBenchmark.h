#pragma once

// Measures the rack's action tick while the thresholds of all 128 input gates
// ramp, against the target of a tenth of the 20 ms tick. Needs a
// QCoreApplication; true when every gate was ramping in every measured tick.
bool RunGateRampBenchmark();
