#pragma once

#include "QZTCommon/IPCtlrManagerHolderBase.h"

// Holds the rack's remote controller managers.
// Not finished: creates its managers under their names; their storage, the
// scene filters of the GPIO units and the fan-out to the managers come with
// the remote controllers; until then it counts the configuration changes.
class cIPCtlrReridOdoManagerHolder : public cIPCtlrManagerHolderBase
{
public:
    explicit cIPCtlrReridOdoManagerHolder(const char* name);
    ~cIPCtlrReridOdoManagerHolder() override;

    void SetLocalDeviceLinking(bool linking) { mLocalDeviceLinking = linking; }
    bool GetLocalDeviceLinking() const { return mLocalDeviceLinking; }
    void MixerConfigurationChanging() { ++mMixerConfigurationChanges; }
    void InputConfigurationChanged() { ++mInputConfigurationChanges; }
    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    int GetInputConfigurationChanges() const { return mInputConfigurationChanges; }

private:
    bool mLocalDeviceLinking = true;
    int mMixerConfigurationChanges = 0;
    int mInputConfigurationChanges = 0;
};
