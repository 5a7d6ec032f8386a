#pragma once

// One action tick of 500 bound touch controls (user-control drivers on
// offscreen value boxes and rotaries), still and with 50 moving, against an
// empty tick: time and heap allocations per tick. Makes its own QApplication,
// so it runs alone. True when the run finished.
bool RunControlTickBenchmark(int argc, char* argv[]);
