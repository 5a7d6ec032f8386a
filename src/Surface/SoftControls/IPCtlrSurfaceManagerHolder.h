#pragma once

#include "QZTCommon/IPControllersSceneSafeRecallFilter.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cSurfaceSceneSafesOrRecallFilter;

// Holds the surface's network remote controller managers.
// Not finished: registers under its name and keeps the settings the surface
// hands it; the controller managers come with the network remote controllers.
class cIPCtlrSurfaceManagerHolder : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Surface IP Ctlr Manager Holder";

    cIPCtlrSurfaceManagerHolder(const char* name, cNonVolatileStorageManager& storage,
                                const cSurfaceSceneSafesOrRecallFilter& combinedFilter,
                                const cSurfaceSceneSafesOrRecallFilter& sceneFilter);
    ~cIPCtlrSurfaceManagerHolder() override;

    void MixerConfigurationChanging() { ++mMixerConfigurationChanges; }
    void InputConfigurationChanged() { ++mInputConfigurationChanges; }
    void SetLocalDeviceLinking(bool linking) { mLocalDeviceLinking = linking; }
    void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) { mRecallFilter = filter; }
    void PostSetInhibitConnections(bool inhibit) { mInhibitConnections = inhibit; }

    int GetNumberOfMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    int GetNumberOfInputConfigurationChanges() const { return mInputConfigurationChanges; }
    bool GetLocalDeviceLinking() const { return mLocalDeviceLinking; }
    const sIPControllersSceneSafeRecallFilter& GetRecallFilter() const { return mRecallFilter; }
    bool GetInhibitConnections() const { return mInhibitConnections; }

private:
    int mMixerConfigurationChanges = 0;
    int mInputConfigurationChanges = 0;
    bool mLocalDeviceLinking = true;
    sIPControllersSceneSafeRecallFilter mRecallFilter;
    bool mInhibitConnections = false;
};
