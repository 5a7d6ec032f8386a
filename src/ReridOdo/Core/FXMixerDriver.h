#pragma once

#include "QZTCommon/FXProgramDefine.h"

#include <bitset>

// Mixes the FX returns into the buses.
// Not finished: comes with the mixers; until then it keeps which FX units
// return short and counts the configuration changes.
class cFXMixerDriver
{
public:
    // Every unit returns short until the channel mapper finds otherwise.
    cFXMixerDriver() { mShortReturn.set(); }
    void NewMixerConfiguration() { ++mMixerConfigurationChanges; }
    // An FX number from 16 is ignored.
    void TurnOnShortReturn(int fx, bool on)
    {
        if (fx >= 0 && fx < NUMBER_OF_FX_UNITS)
        {
            mShortReturn[size_t(fx)] = on;
        }
    }
    bool IsShortReturnOn(int fx) const { return fx >= 0 && fx < NUMBER_OF_FX_UNITS && mShortReturn[size_t(fx)]; }
    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }

private:
    int mMixerConfigurationChanges = 0;
    std::bitset<NUMBER_OF_FX_UNITS> mShortReturn;
};
