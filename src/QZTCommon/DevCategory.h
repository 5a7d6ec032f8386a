#pragma once

#include <QtGlobal>

// The kind of wireless device the rack's device manager reports:
// 1 AXT, 2 PSM1000, 3 ULXD, 4 QLXD, 5 AD; 0 while unknown.
using DevCategory_t = quint32;
