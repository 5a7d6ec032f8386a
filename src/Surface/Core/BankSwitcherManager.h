#pragma once

#include "Surface/Core/SurfaceChannels.h"
#include "TVNet/Core/NetObject.h"

class cReridOdoDiscoveryObjectBase;
class cSwitchLEDUSBDriver;
class cDisplayADriver;
class cQSnakeStatusManager;
class cPortBSocketType;
class cNonVolatileStorageManager;
class cCX5000ChannelMapperDiscovery;
class cSurfaceSceneSafesOrRecallFilter;

// The surface's fader banks and layers, and the strips bound to channels.
// Not finished: it registers, owns the surface channels and keeps the channel
// mapper discovery and recall filters the surface root hands it; the banks,
// layers, strip binding and its parameters come with the bank switchers; of
// the patch reactions only the headphone source is published, the others are
// counted.
class cBankSwitcherManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Bank Switcher Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 36;
    static constexpr UWORD HEADPHONE_SOURCE_METHOD = 0x1017;

    cBankSwitcherManager(cReridOdoDiscoveryObjectBase* rackDiscovery, cSwitchLEDUSBDriver* switchLEDDriver,
                         cDisplayADriver** displayDrivers, cQSnakeStatusManager* surfacePortStatus,
                         cQSnakeStatusManager* rackStatus, cPortBSocketType** socketTypes,
                         cNonVolatileStorageManager& storage);
    ~cBankSwitcherManager() override;

    void InitialEnquiryComplete(cCX5000ChannelMapperDiscovery* channelMapperDiscovery);
    void NewInputConfiguration();
    void NewMixerConfiguration(bool loading);
    void ShowRecalling();
    void ReloadAllStrips();
    void CancelFlipFaderGEQ();
    void SetRecallFilters(cSurfaceSceneSafesOrRecallFilter& filter);

    void NewIPChannelPatch();
    void NewLocalOutputPatch();
    void NewGVNXOutputPatch();
    void NewQSnake1OutputPatch();
    void NewQSnake2OutputPatch();
    void NewPMXOutputPatch();
    void LinkExternalInput(UBYTE bus, bool remove);
    void ChangeSurfaceHeadphoneSource();

    int GetNumberOfInputPatchRefreshes() const { return mInputPatchRefreshes; }
    int GetNumberOfOutputPatchRefreshes() const { return mOutputPatchRefreshes; }
    int GetNumberOfExternalInputLinks() const { return mExternalInputLinks; }

    cSurfaceChannels* GetSurfaceChannels() { return &mSurfaceChannels; }
    cCX5000ChannelMapperDiscovery* GetChannelMapperDiscovery() const { return mChannelMapperDiscovery; }
    const cSurfaceSceneSafesOrRecallFilter* GetRecallFilters() const { return mRecallFilters; }

private:
    cSurfaceChannels mSurfaceChannels;
    cCX5000ChannelMapperDiscovery* mChannelMapperDiscovery = nullptr;
    const cSurfaceSceneSafesOrRecallFilter* mRecallFilters = nullptr;
    UBYTE mPAFLNumber = 0;
    int mInputPatchRefreshes = 0;
    int mOutputPatchRefreshes = 0;
    int mExternalInputLinks = 0;
};
