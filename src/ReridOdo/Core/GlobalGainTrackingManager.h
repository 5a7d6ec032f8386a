#pragma once

// Gain tracking across the preamps.
// Not finished: comes with patching.
class cGlobalGainTrackingManager
{
};
