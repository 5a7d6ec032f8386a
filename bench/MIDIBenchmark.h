#pragma once

// Measures the rack's MIDI control with its real 20 ms tick: the ticks from a
// TCP client's note on to the input mixer's mute, the bytes a second one
// client can push through the rack, and the tick that applies a burst of
// every input's level and mute against an idle tick. Binds the MIDI-over-TCP
// port, so it runs in a private network namespace; needs a QCoreApplication.
// True when every run finished.
bool RunMIDIBenchmark();
