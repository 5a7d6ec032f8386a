#pragma once

// Measures one action tick of the largest surface's controls (36 strips,
// every switch polled) with all 39 meters given a new value each tick,
// against the same tick with no meter values in the same run. True when the
// run finished.
bool RunSurfaceControlsTickBenchmark();
