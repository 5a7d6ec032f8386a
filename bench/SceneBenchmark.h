#pragma once

// Captures and recalls a scene of 3,600 objects through the router, the seek
// cache holding every name, against plain request-and-reply round trips in the
// same run. Needs a QCoreApplication; true when every record was captured and
// recalled.
bool RunSceneBenchmark();
