#pragma once

// The cell size of the I/O patching grids in pixels: the screen scaling
// factor times 50, set once the factor is fixed.
class cIOScreenCellSize
{
public:
    static inline int mIOScreenCellSize = 50;
};
