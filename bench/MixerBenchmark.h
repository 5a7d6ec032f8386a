#pragma once

// Measures the input mixer: one action tick in which all 128 inputs fade their
// main gain and every send, and one full recalculation of every input, with
// time and coefficient words written per pass; and checks that recalculating
// unchanged inputs writes no word. Needs a QCoreApplication; true when every
// run finished.
bool RunMixerBenchmark();
