#pragma once

// Measures the DCA object driving the input mixer: one gain change of a DCA
// that holds all 128 inputs, and one action tick in which all 32 DCAs ramp,
// with time and coefficient words written per pass. Needs a QCoreApplication;
// true when every run finished.
bool RunDCABenchmark();
