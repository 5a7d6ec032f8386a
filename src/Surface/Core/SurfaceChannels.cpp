#include "Surface/Core/SurfaceChannels.h"

#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "Surface/Core/ChannelStripControl.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cSurfaceChannels::cSurfaceChannels(cBankSwitcherManager* manager, cReridOdoDiscoveryObjectBase* rackDiscovery,
                                   cNonVolatileStorageManager*, UBYTE paflNumber, cQSnakeStatusManager*,
                                   cQSnakeStatusManager*, cPortBSocketType**)
    : mManager(manager), mRackDiscovery(rackDiscovery),
      mUnusedChannel(std::make_unique<cChannelStripControl>("Surface Strip, Unused Channel",
                                                            cChannelStripControl::NUMBER_OF_PARAMETERS, false,
                                                            sStripConfig(), manager, rackDiscovery)),
      mPAFLNumber(paflNumber)
{
    for (UWORD& value : mMCAValues)
    {
        value = MCA_ZERO;
    }
}

cSurfaceChannels::~cSurfaceChannels()
{
    DestroyChannels();
}

void cSurfaceChannels::InitialEnquiryComplete(cCX5000ChannelMapperDiscovery* channelMapperDiscovery)
{
    mChannelMapperDiscovery = channelMapperDiscovery;
    CreateChannels();
}

void cSurfaceChannels::AddStrip(const char* name, eChannelStripType type, UBYTE number)
{
    mStrips.push_back(std::make_unique<cChannelStripControl>(name, cChannelStripControl::NUMBER_OF_PARAMETERS, false,
                                                             sStripConfig(type, number), mManager, mRackDiscovery));
}

void cSurfaceChannels::CreateChannels()
{
    if (!mRackDiscovery)
    {
        return;
    }
    const sMixerConfigurationSettings& mixer = mRackDiscovery->GetMixerConfiguration();
    const sIPStereoConfigurationData& stereo = mRackDiscovery->GetInputConfiguration().mIPStereoConfigurationData;
    char name[64];
    for (int input = 0; input < NUMBER_OF_INPUTS; input += stereo.IsStereo(input / 2) ? 2 : 1)
    {
        std::snprintf(name, sizeof(name), "Surface Strip, Input Channel %02d", input + 1);
        AddStrip(name, INPUT_CHANNEL, UBYTE(input));
    }
    const struct
    {
        const char* mFormat;
        eChannelStripType mType;
        int mCount;
    } mixes[] = {
        {"Surface Strip, FX Send Mono Channel %02d", MONO_FX_SEND_CHANNEL, mixer.mNumberOfMonoFXSends},
        {"Surface Strip, FX Send Stereo Channel %02d", STEREO_FX_SEND_CHANNEL, mixer.mNumberOfStereoFXSends},
        {"Surface Strip, FX Return Channel %02d", FX_RETURN_CHANNEL, NUMBER_OF_FX_RETURNS},
        {"Surface Strip, Mix Channel Mono Group %02d", MONO_GROUP_CHANNEL, mixer.mNumberOfMonoGroups},
        {"Surface Strip, Mix Channel Stereo Group %02d", STEREO_GROUP_CHANNEL, mixer.mNumberOfStereoGroups},
        {"Surface Strip, Mix Channel Mono Aux %02d", MONO_AUX_CHANNEL, mixer.mNumberOfMonoAuxes},
        {"Surface Strip, Mix Channel Stereo Aux %02d", STEREO_AUX_CHANNEL, mixer.mNumberOfStereoAuxes},
        {"Surface Strip, Mix Channel Main %02d", MAIN_CHANNEL, 0},
        {"Surface Strip, Mix Channel Mono Matrix %02d", MONO_MATRIX_CHANNEL, mixer.mNumberOfMonoMatrices},
        {"Surface Strip, Mix Channel Stereo Matrix %02d", STEREO_MATRIX_CHANNEL, mixer.mNumberOfStereoMatrices},
        {"Surface Strip, DCA Group %02d", DCA_CHANNEL, NUMBER_OF_DCAS},
    };
    for (const auto& mix : mixes)
    {
        if (mix.mType == MAIN_CHANNEL)
        {
            for (UBYTE main = 0; main < 6; ++main)
            {
                if (mixer.IsMainChannelStripNumberValid(main))
                {
                    std::snprintf(name, sizeof(name), mix.mFormat, main + 1);
                    AddStrip(name, MAIN_CHANNEL, main);
                }
            }
            continue;
        }
        for (int number = 0; number < mix.mCount; ++number)
        {
            std::snprintf(name, sizeof(name), mix.mFormat, number + 1);
            AddStrip(name, mix.mType, UBYTE(number));
        }
    }
    AddStrip("Surface Strip, Mix Channel Mono Wedge 01", MONO_WEDGE_CHANNEL, 0);
    AddStrip("Surface Strip, Mix Channel Stereo IEM 01", STEREO_IEM_CHANNEL, 0);
    for (const std::unique_ptr<cChannelStripControl>& strip : mStrips)
    {
        strip->SelectMixChannel(mSelectedMix.mStripType, mSelectedMix.mStripNumber, mSelectedMixBus);
    }
}

void cSurfaceChannels::DestroyChannels()
{
    mStrips.clear();
}

cChannelStripControl* cSurfaceChannels::GetChannel(eChannelStripType type, UBYTE number) const
{
    switch (type)
    {
    case NO_CHANNEL:
        return mUnusedChannel.get();
    case INPUT_CHANNEL:
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
    case FX_RETURN_CHANNEL:
    case DCA_CHANNEL:
        break;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        // One monitor strip of each kind, whatever the number.
        number = 0;
        break;
    case MIDI_CHANNEL:
        return nullptr;
    default:
        TRACE_ERROR("Unknown eChannelStripType 0x%X", unsigned(type));
        return nullptr;
    }
    for (const std::unique_ptr<cChannelStripControl>& strip : mStrips)
    {
        if (strip->GetStripType() == type && strip->GetStripNumber() == number)
        {
            return strip.get();
        }
    }
    return nullptr;
}

std::vector<cChannelStripControl*> cSurfaceChannels::GetAllChannelStrips() const
{
    std::vector<cChannelStripControl*> strips;
    for (const std::unique_ptr<cChannelStripControl>& strip : mStrips)
    {
        strips.push_back(strip.get());
    }
    return strips;
}

void cSurfaceChannels::NewMixerConfiguration(bool loading)
{
    DestroyChannels();
    if (loading)
    {
        mRecreatePending = true;
        return;
    }
    CreateChannels();
}

void cSurfaceChannels::NewInputConfiguration()
{
    mRecreatePending = false;
    DestroyChannels();
    CreateChannels();
}

void cSurfaceChannels::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus)
{
    mSelectedMix = sStripConfig(type, number);
    mSelectedMixBus = bus;
    for (const std::unique_ptr<cChannelStripControl>& strip : mStrips)
    {
        strip->SelectMixChannel(type, number, bus);
    }
}

void cSurfaceChannels::CreateQSnakeAssignments(eQSnakeLocation location, UBYTE remove)
{
    if (location < 0 || location >= NUMBER_OF_QSNAKE_LOCATIONS)
    {
        TRACE_ERROR("Unhandled QSnakeLocation %d", int(location));
        return;
    }
    mQSnakeAssigned[location] = remove == 0;
}

void cSurfaceChannels::CreatePortBAssignments(UBYTE slot, UBYTE socket, UBYTE remove)
{
    if (slot >= NUMBER_OF_PORTB_SLOTS || socket >= NUMBER_OF_PORTB_SOCKETS)
    {
        TRACE_ERROR("Invalid Port B socket %d, %d", slot, socket);
        return;
    }
    mPortBAssigned[slot][socket] = remove == 0;
}

void cSurfaceChannels::RotaryFunctionChange() {}

void cSurfaceChannels::SetAllMCAToZero()
{
    for (UWORD& value : mMCAValues)
    {
        value = MCA_ZERO;
    }
}

bool cSurfaceChannels::HasQSnakeAssignments(eQSnakeLocation location) const
{
    return location >= 0 && location < NUMBER_OF_QSNAKE_LOCATIONS && mQSnakeAssigned[location];
}

bool cSurfaceChannels::HasPortBAssignments(UBYTE slot, UBYTE socket) const
{
    return slot < NUMBER_OF_PORTB_SLOTS && socket < NUMBER_OF_PORTB_SOCKETS && mPortBAssigned[slot][socket];
}

UWORD cSurfaceChannels::GetMCAValue(int strip) const
{
    return strip >= 0 && strip < NUMBER_OF_MCA_STRIPS ? mMCAValues[strip] : MCA_ZERO;
}
