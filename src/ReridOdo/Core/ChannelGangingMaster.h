#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cMixer;

// The channel gangs.
// Not finished: the gangs, their storage and their links come with the mixers;
// until then no input is in a gang, it keeps the input mixer's registration
// and counts the relinks it would make.
class cChannelGangingMaster
{
public:
    void SetInputMixer(cMixer* mixer) { mInputMixer = mixer; }
    cMixer* GetInputMixer() const { return mInputMixer; }
    bool IsInputInGang(UBYTE /*input*/) const { return false; }

    // Unlinks every gang before linking is prevented and links them all again
    // once it is allowed; setting the same value twice does nothing.
    void SetPreventGangLinking(bool prevent);
    bool GetPreventGangLinking() const { return mPreventGangLinking; }
    void NewMixerConfiguration() { ++mMixerConfigurationChanges; }
    void NewInputStereoConfiguration() { ++mInputStereoConfigurationChanges; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    int GetGangUnlinks() const { return mGangUnlinks; }
    int GetGangLinks() const { return mGangLinks; }
    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    int GetInputStereoConfigurationChanges() const { return mInputStereoConfigurationChanges; }
    bool GetRecallFilter() const { return mRecallFilter; }

private:
    bool mPreventGangLinking = false;
    int mGangUnlinks = 0;
    int mGangLinks = 0;
    int mMixerConfigurationChanges = 0;
    int mInputStereoConfigurationChanges = 0;
    bool mRecallFilter = false;
    cMixer* mInputMixer = nullptr;
};
