#pragma once

// Routes the PAFL and monitor buses.
// Not finished: comes with the monitor engine.
class cMonitorManagerDriver
{
};
