#pragma once

// The level offsets of the MCA masters.
// Not finished: comes with the mixers.
class cMCADeltaManager
{
};
