#pragma once

// The rack scene manager's has-filters pass after a configuration change over
// 500 full scene files, against one plain read of each file.
bool RunSceneHasFiltersBenchmark();
