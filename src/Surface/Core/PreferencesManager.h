#pragma once

class cSwitchLEDUSBDriver;

// The user's surface preferences, kept in a text file.
// Not finished: the preferences, their file and what they set on the switches
// come with the surface settings.
class cPreferencesManager
{
public:
    explicit cPreferencesManager(cSwitchLEDUSBDriver* switchLEDDriver);

    cPreferencesManager(const cPreferencesManager&) = delete;
    cPreferencesManager& operator=(const cPreferencesManager&) = delete;
};
