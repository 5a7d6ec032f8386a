#include "Surface/Core/CX5000ChannelMapperDiscovery.h"

#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "ReridOdo/Core/AnalogueInput.h"
#include "ReridOdo/Core/ZerodBInput.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelSelectorLite.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
constexpr bool LINK = false;
constexpr bool REMOVE = true;
constexpr int HIGHEST_PATCH_EVENT = PATCH_PMX_OUTPUT;

// The surface's analogue inputs as the rack numbers them on the main network input.
struct sSurfaceInputRange
{
    UWORD mFirst;
    UWORD mLast;
    const char* mNameFormat;
    int mNumberOffset;
};

const sSurfaceInputRange SURFACE_INPUT_RANGES[] = {
    {0, 7, "Surface Analogue Input, Number %02d", 1},
    {12, 43, "Surface QSnake Analogue Input, Number %02d", -11},
    {44, 171, "Surface Port B QSnake Analogue Input, Slot 4, Number %02d", -43},
    {172, 299, "Surface Port B QSnake Analogue Input, Slot 5 Number %02d", -171},
};

// Gain, phantom power and pad of the zero-level input to those of the preamp.
const UWORD ZERO_DB_LINKS[][2] = {{0x1000, cAnalogueInput::GAIN_PARAMETER},
                                  {0x1001, cAnalogueInput::PHANTOM_POWER_PARAMETER},
                                  {0x1002, cAnalogueInput::PAD_PARAMETER}};
} // namespace

cCX5000ChannelMapperDiscovery::cCX5000ChannelMapperDiscovery(
    const char* name, cReridOdoDiscoveryObjectBase* rackDiscovery, cQSnakeStatusManager* surfacePortStatus,
    cQSnakeStatusManager* rackStatus, cPortBSocketType** socketTypes, cBankSwitcherManager* bankSwitcherManager)
    : cChannelMapperDiscovery(name, rackDiscovery, surfacePortStatus, rackStatus, socketTypes),
      mBankSwitcherManager(bankSwitcherManager), mZerodBInput(new cZerodBInput(ZERO_DB_INPUT_NAME))
{
}

cCX5000ChannelMapperDiscovery::~cCX5000ChannelMapperDiscovery()
{
    Unregister();
    delete mZerodBInput;
}

void cCX5000ChannelMapperDiscovery::FarEndGigaVNXIdChanged(eGigaVNXConnection current)
{
    cChannelMapperDiscovery::FarEndGigaVNXIdChanged(current);
    if (mChannelSelector)
    {
        mChannelSelector->LinkSurfacePreAmps(current, LINK);
    }
    if (cSurfaceChannels* channels = SurfaceChannels())
    {
        channels->LinkSurfacePreAmps(current, 0);
    }
    UpdateBankSwitcher(&cBankSwitcherManager::ChangeSurfaceHeadphoneSource);
}

void cCX5000ChannelMapperDiscovery::NewIPChannelAPatch(cTVNetMessage& message)
{
    cChannelMapperDiscovery::NewIPChannelAPatch(message);
    UpdateBankSwitcher(&cBankSwitcherManager::NewIPChannelPatch);
}

void cCX5000ChannelMapperDiscovery::NewIPChannelBPatch(cTVNetMessage& message)
{
    cChannelMapperDiscovery::NewIPChannelBPatch(message);
    UpdateBankSwitcher(&cBankSwitcherManager::NewIPChannelPatch);
}

void cCX5000ChannelMapperDiscovery::NewIPChannelCPatch(cTVNetMessage& message)
{
    cChannelMapperDiscovery::NewIPChannelCPatch(message);
    UpdateBankSwitcher(&cBankSwitcherManager::NewIPChannelPatch);
}

void cCX5000ChannelMapperDiscovery::NewIPChannelDPatch(cTVNetMessage& message)
{
    cChannelMapperDiscovery::NewIPChannelDPatch(message);
    UpdateBankSwitcher(&cBankSwitcherManager::NewIPChannelPatch);
}

bool cCX5000ChannelMapperDiscovery::NewActiveInputChannelSources(cTVNetMessage& message)
{
    const bool changed = cChannelMapperDiscovery::NewActiveInputChannelSources(message);
    if (changed)
    {
        UpdateBankSwitcher(&cBankSwitcherManager::NewIPChannelPatch);
    }
    return changed;
}

void cCX5000ChannelMapperDiscovery::NewIOModule1Patch(cTVNetMessage& message)
{
    cChannelMapperDiscovery::NewIOModule1Patch(message);
    ChangeHeadphoneSourceOnModule(GIGAVNX_PORT_2);
}

void cCX5000ChannelMapperDiscovery::NewIOModule2Patch(cTVNetMessage& message)
{
    cChannelMapperDiscovery::NewIOModule2Patch(message);
    ChangeHeadphoneSourceOnModule(GIGAVNX_PORT_3);
}

void cCX5000ChannelMapperDiscovery::NewIOModule3Patch(cTVNetMessage& message)
{
    cChannelMapperDiscovery::NewIOModule3Patch(message);
    ChangeHeadphoneSourceOnModule(GIGAVNX_PORT_4);
}

void cCX5000ChannelMapperDiscovery::NewLocalOutputPatch(cTVNetMessage& message)
{
    cChannelMapperDiscovery::NewLocalOutputPatch(message);
    UpdateBankSwitcher(&cBankSwitcherManager::NewLocalOutputPatch);
}

void cCX5000ChannelMapperDiscovery::NewGVNXOutputPatch(cTVNetMessage& message)
{
    cChannelMapperDiscovery::NewGVNXOutputPatch(message);
    UpdateBankSwitcher(&cBankSwitcherManager::NewGVNXOutputPatch);
}

void cCX5000ChannelMapperDiscovery::NewQSnake1OutputPatch(cTVNetMessage& message)
{
    cChannelMapperDiscovery::NewQSnake1OutputPatch(message);
    UpdateBankSwitcher(&cBankSwitcherManager::NewQSnake1OutputPatch);
}

void cCX5000ChannelMapperDiscovery::NewQSnake2OutputPatch(cTVNetMessage& message)
{
    cChannelMapperDiscovery::NewQSnake2OutputPatch(message);
    UpdateBankSwitcher(&cBankSwitcherManager::NewQSnake2OutputPatch);
}

void cCX5000ChannelMapperDiscovery::NewPMXOutputPatch(cTVNetMessage& message)
{
    cChannelMapperDiscovery::NewPMXOutputPatch(message);
    UpdateBankSwitcher(&cBankSwitcherManager::NewPMXOutputPatch);
}

void cCX5000ChannelMapperDiscovery::VirtualSoundCheckUpdated()
{
    if (mChannelSelector)
    {
        mChannelSelector->UpdateInputPreAmp();
    }
    if (cSurfaceChannels* channels = SurfaceChannels())
    {
        channels->UpdateInputPreAmps();
    }
}

void cCX5000ChannelMapperDiscovery::VirtualSoundCheckUpdated(UBYTE input)
{
    if (mChannelSelector)
    {
        mChannelSelector->UpdateInputPreAmp(input);
    }
    if (cSurfaceChannels* channels = SurfaceChannels())
    {
        channels->UpdateInputPreAmp(input);
    }
}

void cCX5000ChannelMapperDiscovery::AboutToChangeSource(ePatchEvent event, sAudioSource*, UWORD index,
                                                        eChannelStripType stripType)
{
    if (event < PATCH_INPUT_SOURCE_A || event > HIGHEST_PATCH_EVENT)
    {
        TRACE_ERROR("Unknown patching event!");
        return;
    }
    if (event <= PATCH_INPUT_SOURCE_D)
    {
        LinkInputMicPre(UBYTE(index), REMOVE);
    }
    else if (event == PATCH_MIX_EXTERNAL_INPUT)
    {
        LinkExternalInputs(stripType, index, REMOVE);
    }
}

void cCX5000ChannelMapperDiscovery::HaveChangedSource(ePatchEvent event, sAudioSource* table, UWORD index,
                                                      eChannelStripType stripType)
{
    if (event < PATCH_INPUT_SOURCE_A || event > HIGHEST_PATCH_EVENT)
    {
        TRACE_ERROR("Unknown patching event! Event = %d", int(event));
        return;
    }
    const sAudioSource source = table[index];
    UBYTE bus = 0;
    bool stereo = false;
    switch (event)
    {
    case PATCH_INPUT_SOURCE_A:
    case PATCH_INPUT_SOURCE_B:
    case PATCH_INPUT_SOURCE_C:
    case PATCH_INPUT_SOURCE_D:
        LinkInputMicPre(UBYTE(index), LINK);
        break;
    case PATCH_INPUT_INSERT_RETURN_1:
    case PATCH_INPUT_INSERT_RETURN_2:
        if (source.mSourceType != SOURCE_MUTED_CHANNEL)
        {
            PresetMicPreToZerodB(source);
        }
        break;
    case PATCH_MIX_INSERT_RETURN:
        if (source.mSourceType != SOURCE_MUTED_CHANNEL && FindMixBus(stripType, index, bus, stereo))
        {
            PresetMicPreToZerodB(source);
            if (stereo)
            {
                PresetMicPreToZerodB(sAudioSource(source.mSourceType, UWORD(source.mSourceNumber + 1)));
            }
        }
        break;
    case PATCH_MIX_EXTERNAL_INPUT:
        LinkExternalInputs(stripType, index, LINK);
        break;
    default:
        break;
    }
}

void cCX5000ChannelMapperDiscovery::FarEndGigaVNXIdChanging(eGigaVNXConnection previous)
{
    if (mChannelSelector)
    {
        mChannelSelector->LinkSurfacePreAmps(previous, REMOVE);
    }
    if (cSurfaceChannels* channels = SurfaceChannels())
    {
        channels->LinkSurfacePreAmps(previous, 1);
    }
}

void cCX5000ChannelMapperDiscovery::LinkInputMicPre(UBYTE input, bool remove)
{
    // The channel selector is made after this mirror, and patch messages can come first.
    if (mChannelSelector)
    {
        mChannelSelector->LinkInputPreAmp(input, GetFarEndGigaVNXConnection(), remove);
    }
    if (cSurfaceChannels* channels = SurfaceChannels())
    {
        channels->LinkInputPreAmp(input, GetFarEndGigaVNXConnection(), remove ? 1 : 0);
    }
}

void cCX5000ChannelMapperDiscovery::LinkExternalInput(UBYTE bus, bool remove)
{
    if (mBankSwitcherManager)
    {
        mBankSwitcherManager->LinkExternalInput(bus, remove);
    }
    if (mChannelSelector)
    {
        mChannelSelector->LinkMixPreAmp(bus, GetFarEndGigaVNXConnection(), remove);
    }
}

void cCX5000ChannelMapperDiscovery::LinkMicPreToZerodB(sAudioSource source, bool remove)
{
    if (source.mSourceType != SOURCE_GVNX_INPUT)
    {
        return;
    }
    for (const sSurfaceInputRange& range : SURFACE_INPUT_RANGES)
    {
        if (source.mSourceNumber < range.mFirst || source.mSourceNumber > range.mLast)
        {
            continue;
        }
        char name[sParameterLinkingCommand::PATH_SIZE];
        std::snprintf(name, sizeof(name), range.mNameFormat, source.mSourceNumber + range.mNumberOffset);
        for (const UWORD* link : ZERO_DB_LINKS)
        {
            QueueLinkCommand(ZERO_DB_INPUT_NAME, link[0], name, link[1], remove, true, false);
        }
        return;
    }
}

bool cCX5000ChannelMapperDiscovery::FindMixBus(eChannelStripType stripType, UWORD number, UBYTE& bus,
                                               bool& stereo) const
{
    stereo = stripType == STEREO_GROUP_CHANNEL || stripType == STEREO_AUX_CHANNEL || stripType == STEREO_MATRIX_CHANNEL;
    // Stereo kinds number their buses two per mix.
    const sAudioSource mix(TranslateChannelStripTypeToAudioSourceType(stripType), UWORD(stereo ? 2 * number : number));
    if (mix.mSourceType == SOURCE_MUTED_CHANNEL || !ValidateMixTypeAndNumber(mix))
    {
        return false;
    }
    bus = GetNumberOfMixChannel(mix);
    return true;
}

void cCX5000ChannelMapperDiscovery::LinkExternalInputs(eChannelStripType stripType, UWORD number, bool remove)
{
    UBYTE bus = 0;
    bool stereo = false;
    if (!FindMixBus(stripType, number, bus, stereo))
    {
        return;
    }
    LinkExternalInput(bus, remove);
    if (stereo)
    {
        LinkExternalInput(UBYTE(bus + 1), remove);
    }
}

void cCX5000ChannelMapperDiscovery::PresetMicPreToZerodB(sAudioSource source)
{
    LinkMicPreToZerodB(source, LINK);
    LinkMicPreToZerodB(source, REMOVE);
}

void cCX5000ChannelMapperDiscovery::ChangeHeadphoneSourceOnModule(eGigaVNXConnection module)
{
    if (GetFarEndGigaVNXConnection() == module)
    {
        UpdateBankSwitcher(&cBankSwitcherManager::ChangeSurfaceHeadphoneSource);
    }
}

cSurfaceChannels* cCX5000ChannelMapperDiscovery::SurfaceChannels() const
{
    return mBankSwitcherManager ? mBankSwitcherManager->GetSurfaceChannels() : nullptr;
}

void cCX5000ChannelMapperDiscovery::UpdateBankSwitcher(void (cBankSwitcherManager::*update)())
{
    if (mBankSwitcherManager)
    {
        (mBankSwitcherManager->*update)();
    }
}
