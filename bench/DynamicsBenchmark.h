#pragma once

// Measures the dynamics pool's action tick: 100 point messages to one unit
// delivered within one tick (with the writes each coefficient group gets), and
// a tick with all 64 units wholly dirty. Needs a QCoreApplication; true when
// every run finished.
bool RunDynamicsBenchmark();
