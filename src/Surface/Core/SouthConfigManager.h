#pragma once

#include "TVNet/Core/NetObject.h"

// The lower screen area whose layout a south config manager keeps.
enum eSouthScreen : int
{
    SOUTH_PROCESSING_SCREEN = 0,
    SOUTH_SETTINGS_SCREEN = 1
};

// The layout of one lower screen area, kept in a text file.
// Not finished: registers under its name; the layout and its file come with the
// surface settings.
class cSouthConfigManager : public cNetObject
{
public:
    cSouthConfigManager(const char* name, eSouthScreen screen);
    ~cSouthConfigManager() override;

    eSouthScreen GetScreen() const { return mScreen; }

private:
    eSouthScreen mScreen;
};
