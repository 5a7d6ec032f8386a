#pragma once

#include "QZTCommon/GigaVNXConnection.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "TVNet/Core/NetObject.h"

class cChannelSelectorLite;

// A unit's view of the rack's channel mapping: the rack's mixer and input
// configuration and the gigabit link through which the rack reaches the unit.
// Not finished: keeps the configurations and the far end; publishing the far
// end and the preamp and input links it makes come with the channel selection.
class cChannelMapperDiscovery : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0xA2;

    explicit cChannelMapperDiscovery(const char* name);
    ~cChannelMapperDiscovery() override;

    virtual void FarEndGigaVNXIdChanging(eGigaVNXConnection previous);
    virtual void FarEndGigaVNXIdChanged(eGigaVNXConnection current);

    void NewMixerConfiguration(const sMixerConfigurationSettings& settings) { mMixerConfiguration = settings; }
    void NewInputConfiguration(const sInputConfigurationSettings& settings) { mInputConfiguration = settings; }
    void SetChannelSelector(cChannelSelectorLite* channelSelector) { mChannelSelector = channelSelector; }

    eGigaVNXConnection GetFarEndGigaVNXConnection() const { return mFarEndGigaVNXConnection; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }
    cChannelSelectorLite* GetChannelSelector() const { return mChannelSelector; }

private:
    eGigaVNXConnection mFarEndGigaVNXConnection = GIGAVNX_NOT_CONNECTED;
    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    cChannelSelectorLite* mChannelSelector = nullptr;
};
