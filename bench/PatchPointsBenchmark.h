#pragma once

// The touch screen's point manager: building it, the action tick with nothing,
// one and every target type dirty, a tick that finds a change bracket held,
// and 5,000 patch tasks; against a plain loop encoding the same tables.
bool RunPatchPointsBenchmark();
