#pragma once

// The common base of the meter widgets.
// Not finished: no meter draws yet; only the switch that holds back their
// repaints exists.
class cBasicMeterWidget
{
public:
    // Meters repaint only while this is true.
    static inline bool mAllowUpdates = true;
};
