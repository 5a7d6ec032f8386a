#pragma once

// Links the on-screen surface's QML controls to the system. While it delays,
// their link commands wait until the system is ready to build them.
// Not finished: the on-screen controls queue no link commands yet, so there is
// nothing to hand to the system builder when the delay ends.
class cQmlAssignmentsUtility
{
public:
    // Ends the delay.
    static void ProcessDelayedAssignments();

    static inline bool mDelayingCreateAssignments = true;
};
