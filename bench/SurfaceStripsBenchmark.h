#pragma once

// Measures a full rebuild of the surface's strips on an input configuration
// change (every input mono, all 64 buses in use): the time to delete and
// create the strips with the link commands they queue, against queueing as
// many prepared link commands directly in the same run; then the link
// builder's time per thousand of those links, and whether the two strip
// lists ever grew. Needs a QCoreApplication; true when the run finished.
bool RunSurfaceStripsBenchmark();
