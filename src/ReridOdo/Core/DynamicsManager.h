#pragma once

// Allocates the dynamics units to channels.
// Not finished: comes with the channel processing engine.
class cDynamicsManager
{
};
