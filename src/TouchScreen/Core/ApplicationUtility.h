#pragma once

// Helpers of the touch-screen application as a whole.
// Not finished: no fonts are embedded yet (the named families are mapped to
// free system fonts), so there is nothing to register.
class cApplicationUtility
{
public:
    static void RegisterFonts() {}
    static void UnRegisterFonts() {}
};
