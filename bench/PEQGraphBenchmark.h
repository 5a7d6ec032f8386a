#pragma once

// A PEQ graph 1920 pixels wide with eight bands: the graph's 20 ms tick with
// every band changed (responses, simplification, combined curve) and the
// triangle strip its paint node is built from, against a tick with nothing
// changed in the same run. Prints the times, their share of the tick, the
// strip's vertex count and whether the quiet tick recalculated nothing. Makes
// its own QGuiApplication, so it runs alone; true when the run finished.
bool RunPEQGraphBenchmark(int argc, char* argv[]);
