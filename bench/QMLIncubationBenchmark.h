#pragma once

// A QML component of thousands of items built through the shared engine:
// asynchronously, a slice per event-loop pass, with the longest gap between
// two passes of the GUI event loop measured by a zero timer, against the same
// component created synchronously in the same run (its whole creation is one
// gap). Also tells whether the idle engine keeps a timer. Makes its own
// QApplication, so it runs alone; true when the run finished.
bool RunQMLIncubationBenchmark(int argc, char* argv[]);
