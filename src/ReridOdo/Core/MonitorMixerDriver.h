#pragma once

// Mixes the monitor buses.
// Not finished: comes with the mixers.
class cMonitorMixerDriver
{
};
