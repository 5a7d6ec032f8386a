#pragma once

// Measures the idle action tick of the three fader banks of the largest
// surface (36 strips, every control linked to an object that counts what
// reaches it) against an empty tick in the same run, with the messages each
// tick sends. Needs a QCoreApplication; true when the run finished.
bool RunBankTickBenchmark();
