#pragma once

#include "QZTCommon/FXProgramDefine.h"

#include <bitset>

// Mixes the FX sends.
// Not finished: comes with the mixers; until then it keeps which FX units
// are sent short, the editor suppression and counts the configuration changes.
class cFXSendMixerDriver
{
public:
    void NewMixerConfiguration() { ++mMixerConfigurationChanges; }
    // An FX number from 16 is ignored.
    void TurnOnShortSend(int fx, bool on)
    {
        if (fx >= 0 && fx < NUMBER_OF_FX_UNITS)
        {
            mShortSend[size_t(fx)] = on;
        }
    }
    bool IsShortSendOn(int fx) const { return fx >= 0 && fx < NUMBER_OF_FX_UNITS && mShortSend[size_t(fx)]; }
    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    void SetSuppressEditorLocalDependencies(bool suppress) { mSuppressEditorLocalDependencies = suppress; }
    bool GetSuppressEditorLocalDependencies() const { return mSuppressEditorLocalDependencies; }

private:
    int mMixerConfigurationChanges = 0;
    std::bitset<NUMBER_OF_FX_UNITS> mShortSend;
    bool mSuppressEditorLocalDependencies = false;
};
