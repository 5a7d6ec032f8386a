#pragma once

#include "TVNet/Core/NetObject.h"

class cPreAmpOptionManager;

// Hands each control surface that asks the number of the channel selector it
// is to link its controls to.
//
// Not finished: the selectors themselves come with channel selection, so every
// surface is told that none is free (8) and links none; the selectors' share
// of configuration and expander changes comes with them.
class cChannelSelectorManager : public cNetObject
{
public:
    static constexpr UBYTE NO_SELECTOR_FREE = 8;

    // The preamp option manager is kept for the selectors, which read each
    // input's option from it.
    explicit cChannelSelectorManager(const cPreAmpOptionManager* preAmpOptionManager);
    ~cChannelSelectorManager() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    const cPreAmpOptionManager* GetPreAmpOptionManager() const { return mPreAmpOptionManager; }

    // Until the selectors come, the configuration and expander changes are
    // only counted, and the last expander location kept.
    void NewMixerConfigurationPart1() { ++mMixerConfigurationPart1Changes; }
    void NewMixerConfigurationPart2() { ++mMixerConfigurationPart2Changes; }
    void NewInputStereoConfiguration() { ++mInputStereoConfigurationChanges; }
    void QSnakeDeviceStatusChanging(int location) { mLastQSnakeChangingLocation = location; }
    void QSnakeDeviceStatusChanged(int location) { mLastQSnakeChangedLocation = location; }
    // The channel mapper drops (remove) and remakes the selectors' links to
    // the preamp behind a mix's external input around a patch change; with no
    // selectors there is nothing to relink.
    void LinkExternalInput(UBYTE /*bus*/, bool /*remove*/) {}
    int GetMixerConfigurationPart1Changes() const { return mMixerConfigurationPart1Changes; }
    int GetMixerConfigurationPart2Changes() const { return mMixerConfigurationPart2Changes; }
    int GetInputStereoConfigurationChanges() const { return mInputStereoConfigurationChanges; }
    int GetLastQSnakeChangingLocation() const { return mLastQSnakeChangingLocation; }
    int GetLastQSnakeChangedLocation() const { return mLastQSnakeChangedLocation; }

private:
    const cPreAmpOptionManager* mPreAmpOptionManager;
    int mMixerConfigurationPart1Changes = 0;
    int mMixerConfigurationPart2Changes = 0;
    int mInputStereoConfigurationChanges = 0;
    int mLastQSnakeChangingLocation = -1;
    int mLastQSnakeChangedLocation = -1;
};
