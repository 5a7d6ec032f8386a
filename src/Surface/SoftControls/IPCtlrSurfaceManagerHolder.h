#pragma once

#include "QZTCommon/IPCtlrManagerHolderBase.h"

class cNonVolatileStorageManager;
class cSurfaceSceneSafesOrRecallFilter;

// Holds the surface's network remote controller managers.
// Not finished: creates its managers under their names and keeps the settings
// the surface hands it; the managers' storage, the scene filters of the GPIO
// units, the fan-out to the managers and the surface lock come with the
// network remote controllers.
class cIPCtlrSurfaceManagerHolder : public cIPCtlrManagerHolderBase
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
    void PostSetInhibitConnections(bool inhibit) { mInhibitConnections = inhibit; }

    int GetNumberOfMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    int GetNumberOfInputConfigurationChanges() const { return mInputConfigurationChanges; }
    bool GetLocalDeviceLinking() const { return mLocalDeviceLinking; }
    bool GetInhibitConnections() const { return mInhibitConnections; }

private:
    int mMixerConfigurationChanges = 0;
    int mInputConfigurationChanges = 0;
    bool mLocalDeviceLinking = true;
    bool mInhibitConnections = false;
};
