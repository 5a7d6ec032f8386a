#pragma once

#include "QZTCommon/IPControllersSceneSafeRecallFilter.h"
#include "TVNet/Core/NetObject.h"

// Holds the remote controller managers.
// Not finished: registers under its name; the managers and their storage come
// with the remote controllers; until then it keeps its recall filter and counts
// the configuration changes.
class cIPCtlrReridOdoManagerHolder : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0;

    explicit cIPCtlrReridOdoManagerHolder(const char* name);
    ~cIPCtlrReridOdoManagerHolder() override;

    void SetLocalDeviceLinking(bool linking) { mLocalDeviceLinking = linking; }
    bool GetLocalDeviceLinking() const { return mLocalDeviceLinking; }
    void MixerConfigurationChanging() { ++mMixerConfigurationChanges; }
    void InputConfigurationChanged() { ++mInputConfigurationChanges; }
    void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) { mRecallFilter = filter; }
    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    int GetInputConfigurationChanges() const { return mInputConfigurationChanges; }
    const sIPControllersSceneSafeRecallFilter& GetRecallFilter() const { return mRecallFilter; }

private:
    bool mLocalDeviceLinking = true;
    int mMixerConfigurationChanges = 0;
    int mInputConfigurationChanges = 0;
    sIPControllersSceneSafeRecallFilter mRecallFilter;
};
