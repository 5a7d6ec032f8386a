#include "Surface/Core/SurfaceChannels.h"

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/CX5000ChannelMapperDiscovery.h"
#include "Surface/Core/StripAuxChannel.h"
#include "Surface/Core/StripDCAChannel.h"
#include "Surface/Core/StripFXReturnChannel.h"
#include "Surface/Core/StripGroupChannel.h"
#include "Surface/Core/StripInputChannel.h"
#include "Surface/Core/StripMIDIController.h"
#include "Surface/Core/StripMainChannel.h"
#include "Surface/Core/StripMatrixChannel.h"
#include "Surface/Core/StripMonitorChannel.h"
#include "Surface/Core/StripUnusedChannel.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int NAME_SIZE = 64;

template <typename tStrip, size_t N> void ClearTable(tStrip* (&table)[N])
{
    std::fill(std::begin(table), std::end(table), nullptr);
}

template <typename tStrip, size_t N> tStrip* Slot(tStrip* const (&table)[N], UBYTE number)
{
    return number < N ? table[number] : nullptr;
}

bool IsFXSendType(eChannelStripType type)
{
    return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL;
}
} // namespace

cSurfaceChannels::cSurfaceChannels(cBankSwitcherManager* manager, cReridOdoDiscoveryObjectBase* rackDiscovery,
                                   cNonVolatileStorageManager* storage, UBYTE paflNumber,
                                   cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                                   cPortBSocketType** socketTypes)
    : mBankSwitcherManager(manager), mRackDiscovery(rackDiscovery), mStorage(storage), mPAFLNumber(paflNumber),
      mSurfaceQSnakeStatusManager(surfaceStatus), mReridOdoQSnakeStatusManager(rackStatus),
      mPortBSocketTypes(socketTypes)
{
    mAllChannelStrips.reserve(ALL_STRIPS_CAPACITY);
    mMixChannelStrips.reserve(MIX_STRIPS_CAPACITY);
    NullArrays();
    mUnusedChannel =
        std::make_unique<cStripUnusedChannel>("Surface Strip, Unused Channel", sStripConfig(), manager, rackDiscovery);
    CreateMIDIStrips();
}

cSurfaceChannels::~cSurfaceChannels()
{
    DestroyChannels();
}

void cSurfaceChannels::CreateMIDIStrips()
{
    char name[NAME_SIZE];
    for (int strip = 0; strip < NUMBER_OF_MIDI_STRIPS; ++strip)
    {
        std::snprintf(name, sizeof(name), "Surface Strip, MIDI %02d", strip + 1);
        mMIDIChannels[strip] = std::make_unique<cStripMIDIController>(name, sStripConfig(MIDI_CHANNEL, UBYTE(strip)),
                                                                      mBankSwitcherManager, mRackDiscovery, mStorage);
    }
}

void cSurfaceChannels::InitialEnquiryComplete(cCX5000ChannelMapperDiscovery* channelMapperDiscovery)
{
    mChannelMapperDiscovery = channelMapperDiscovery;
    CreateChannels();
}

void cSurfaceChannels::NullArrays()
{
    ClearTable(mInputChannels);
    ClearTable(mFXReturnChannels);
    ClearTable(mMonoFXSendChannels);
    ClearTable(mStereoFXSendChannels);
    ClearTable(mDCAChannels);
    ClearTable(mMonoGroupChannels);
    ClearTable(mStereoGroupChannels);
    ClearTable(mMonoAuxChannels);
    ClearTable(mStereoAuxChannels);
    ClearTable(mMainChannels);
    ClearTable(mMonoMatrixChannels);
    ClearTable(mStereoMatrixChannels);
    mMonoWedgeChannel = nullptr;
    mStereoIEMChannel = nullptr;
}

void cSurfaceChannels::DestroyChannels()
{
    for (cChannelStripControl* strip : mAllChannelStrips)
    {
        delete strip;
    }
    mAllChannelStrips.clear();
    mMixChannelStrips.clear();
    NullArrays();
}

template <typename tStrip, typename... tArguments>
tStrip* cSurfaceChannels::AddMixStrip(tStrip*& slot, const char* format, eChannelStripType type, int number,
                                      tArguments... arguments)
{
    char name[NAME_SIZE];
    std::snprintf(name, sizeof(name), format, number + 1);
    slot = new tStrip(name, sStripConfig(type, UBYTE(number)), mBankSwitcherManager, mRackDiscovery,
                      mChannelMapperDiscovery, arguments..., mSurfaceQSnakeStatusManager, mReridOdoQSnakeStatusManager,
                      mPortBSocketTypes);
    mMixChannelStrips.push_back(slot);
    return slot;
}

void cSurfaceChannels::CreateChannels()
{
    if (!mRackDiscovery)
    {
        return;
    }
    const sMixerConfigurationSettings& mixer = mRackDiscovery->GetMixerConfiguration();
    const sIPStereoConfigurationData& stereo = mRackDiscovery->GetInputConfiguration().mIPStereoConfigurationData;
    char name[NAME_SIZE];
    for (int input = 0; input < NUMBER_OF_INPUTS; input += stereo.IsStereo(input / 2) ? 2 : 1)
    {
        std::snprintf(name, sizeof(name), "Surface Strip, Input Channel %02d", input + 1);
        mInputChannels[input] = new cStripInputChannel(
            name, sStripConfig(INPUT_CHANNEL, UBYTE(input)), mBankSwitcherManager, mRackDiscovery,
            mChannelMapperDiscovery, mSurfaceQSnakeStatusManager, mReridOdoQSnakeStatusManager, mPortBSocketTypes);
    }
    const int monoFX = std::min<int>(mixer.mNumberOfMonoFXSends, NUMBER_OF_FX_SENDS);
    const int stereoFX = std::min<int>(mixer.mNumberOfStereoFXSends, NUMBER_OF_FX_SENDS);
    for (int send = 0; send < monoFX; ++send)
    {
        AddMixStrip(mMonoFXSendChannels[send], "Surface Strip, FX Send Mono Channel %02d", MONO_FX_SEND_CHANNEL, send,
                    true);
    }
    for (int send = 0; send < stereoFX; ++send)
    {
        AddMixStrip(mStereoFXSendChannels[send], "Surface Strip, FX Send Stereo Channel %02d", STEREO_FX_SEND_CHANNEL,
                    send, true);
    }
    for (int fx = 0; fx < NUMBER_OF_FX_RETURNS; ++fx)
    {
        std::snprintf(name, sizeof(name), "Surface Strip, FX Return Channel %02d", fx + 1);
        mFXReturnChannels[fx] = new cStripFXReturnChannel(name, sStripConfig(FX_RETURN_CHANNEL, UBYTE(fx)),
                                                          mBankSwitcherManager, mRackDiscovery);
    }
    for (int group = 0; group < std::min<int>(mixer.mNumberOfMonoGroups, NUMBER_OF_MONO_MIXES); ++group)
    {
        cStripGroupChannel* strip = nullptr;
        mMonoGroupChannels[group] =
            AddMixStrip(strip, "Surface Strip, Mix Channel Mono Group %02d", MONO_GROUP_CHANNEL, group);
    }
    for (int group = 0; group < std::min<int>(mixer.mNumberOfStereoGroups, NUMBER_OF_STEREO_MIXES); ++group)
    {
        cStripGroupChannel* strip = nullptr;
        mStereoGroupChannels[group] =
            AddMixStrip(strip, "Surface Strip, Mix Channel Stereo Group %02d", STEREO_GROUP_CHANNEL, group);
    }
    for (int aux = 0; aux < std::min<int>(mixer.mNumberOfMonoAuxes, NUMBER_OF_MONO_MIXES); ++aux)
    {
        AddMixStrip(mMonoAuxChannels[aux], "Surface Strip, Mix Channel Mono Aux %02d", MONO_AUX_CHANNEL, aux, false);
    }
    for (int aux = 0; aux < std::min<int>(mixer.mNumberOfStereoAuxes, NUMBER_OF_STEREO_MIXES); ++aux)
    {
        AddMixStrip(mStereoAuxChannels[aux], "Surface Strip, Mix Channel Stereo Aux %02d", STEREO_AUX_CHANNEL, aux,
                    false);
    }
    // Main 01 always; 02 and 06 are the right halves that the stereo flag pairs.
    std::vector<int> mains;
    if (mixer.mMainMixMode != MAIN_MIX_MODE_NONE)
    {
        mains.push_back(0);
        if (!mixer.mMainsStereo)
        {
            mains.push_back(1);
        }
        switch (mixer.mMainMixMode)
        {
        case MAIN_MIX_MODE_LR_MSUM:
        case MAIN_MIX_MODE_LR_M:
        case MAIN_MIX_MODE_LCR:
        case MAIN_MIX_MODE_LCR_PLUS:
            mains.push_back(2);
            break;
        case MAIN_MIX_MODE_5P1:
            mains.insert(mains.end(), {2, 3, 4});
            if (!mixer.mMainsStereo)
            {
                mains.push_back(5);
            }
            break;
        default:
            break;
        }
    }
    for (int main : mains)
    {
        cStripMainChannel* strip = nullptr;
        mMainChannels[main] = AddMixStrip(strip, "Surface Strip, Mix Channel Main %02d", MAIN_CHANNEL, main);
    }
    for (int matrix = 0; matrix < std::min<int>(mixer.mNumberOfMonoMatrices, NUMBER_OF_MONO_MIXES); ++matrix)
    {
        cStripMatrixChannel* strip = nullptr;
        mMonoMatrixChannels[matrix] =
            AddMixStrip(strip, "Surface Strip, Mix Channel Mono Matrix %02d", MONO_MATRIX_CHANNEL, matrix);
    }
    for (int matrix = 0; matrix < std::min<int>(mixer.mNumberOfStereoMatrices, NUMBER_OF_STEREO_MIXES); ++matrix)
    {
        cStripMatrixChannel* strip = nullptr;
        mStereoMatrixChannels[matrix] =
            AddMixStrip(strip, "Surface Strip, Mix Channel Stereo Matrix %02d", STEREO_MATRIX_CHANNEL, matrix);
    }
    for (int dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        std::snprintf(name, sizeof(name), "Surface Strip, DCA Group %02d", dca + 1);
        mDCAChannels[dca] =
            new cStripDCAChannel(name, sStripConfig(DCA_CHANNEL, UBYTE(dca)), mBankSwitcherManager, mRackDiscovery);
    }
    mMonoWedgeChannel =
        new cStripMonitorChannel("Surface Strip, Mix Channel Mono Wedge 01", sStripConfig(MONO_WEDGE_CHANNEL, 0),
                                 mBankSwitcherManager, mRackDiscovery, mChannelMapperDiscovery);
    mStereoIEMChannel =
        new cStripMonitorChannel("Surface Strip, Mix Channel Stereo IEM 01", sStripConfig(STEREO_IEM_CHANNEL, 0),
                                 mBankSwitcherManager, mRackDiscovery, mChannelMapperDiscovery);
    RePopulateAllChannelStripsVector();
    for (cChannelStripControl* strip : mAllChannelStrips)
    {
        strip->SelectMixChannel(mCurrentMixType, mCurrentMixNumber, mCurrentMixBus);
    }
    for (cChannelStripControl* strip : mAllChannelStrips)
    {
        strip->CreatePAFLAssignments(LINK, mPAFLNumber);
    }
}

void cSurfaceChannels::RePopulateAllChannelStripsVector()
{
    mAllChannelStrips.clear();
    auto append = [this](cChannelStripControl* strip)
    {
        if (strip)
        {
            mAllChannelStrips.push_back(strip);
        }
    };
    std::for_each(std::begin(mInputChannels), std::end(mInputChannels), append);
    std::for_each(std::begin(mFXReturnChannels), std::end(mFXReturnChannels), append);
    std::for_each(std::begin(mDCAChannels), std::end(mDCAChannels), append);
    std::for_each(mMixChannelStrips.begin(), mMixChannelStrips.end(), append);
    append(mMonoWedgeChannel);
    append(mStereoIEMChannel);
}

cChannelStripControl* cSurfaceChannels::GetChannel(eChannelStripType type, UBYTE number) const
{
    switch (type)
    {
    case NO_CHANNEL:
        return GetUnusedChannel();
    case INPUT_CHANNEL:
        return Slot(mInputChannels, number);
    case MONO_GROUP_CHANNEL:
        return Slot(mMonoGroupChannels, number);
    case STEREO_GROUP_CHANNEL:
        return Slot(mStereoGroupChannels, number);
    case MONO_AUX_CHANNEL:
        return Slot(mMonoAuxChannels, number);
    case STEREO_AUX_CHANNEL:
        return Slot(mStereoAuxChannels, number);
    case MONO_FX_SEND_CHANNEL:
        return Slot(mMonoFXSendChannels, number);
    case STEREO_FX_SEND_CHANNEL:
        return Slot(mStereoFXSendChannels, number);
    case MAIN_CHANNEL:
        return Slot(mMainChannels, number);
    case MONO_MATRIX_CHANNEL:
        return Slot(mMonoMatrixChannels, number);
    case STEREO_MATRIX_CHANNEL:
        return Slot(mStereoMatrixChannels, number);
    case FX_RETURN_CHANNEL:
        return Slot(mFXReturnChannels, number);
    case DCA_CHANNEL:
        return Slot(mDCAChannels, number);
    case MONO_WEDGE_CHANNEL:
        // One monitor strip of each kind, whatever the number.
        return mMonoWedgeChannel;
    case STEREO_IEM_CHANNEL:
        return mStereoIEMChannel;
    case MIDI_CHANNEL:
        return GetMIDIStrip(number);
    default:
        TRACE_ERROR("Unknown eChannelStripType 0x%X", unsigned(type));
        return nullptr;
    }
}

cChannelStripControl* cSurfaceChannels::GetUnusedChannel() const
{
    return mUnusedChannel.get();
}

cStripMIDIController* cSurfaceChannels::GetMIDIStrip(int number) const
{
    return number >= 0 && number < NUMBER_OF_MIDI_STRIPS ? mMIDIChannels[number].get() : nullptr;
}

cStripInputChannel* cSurfaceChannels::GetInputStrip(int input) const
{
    return input >= 0 && input < NUMBER_OF_INPUTS ? mInputChannels[input] : nullptr;
}

cChannelStripControl* cSurfaceChannels::GetFXSendChannelForFXReturn(UBYTE number) const
{
    if (!mRackDiscovery)
    {
        return nullptr;
    }
    const sMixerConfigurationSettings& mixer = mRackDiscovery->GetMixerConfiguration();
    const int mono = mixer.mNumberOfMonoFXSends;
    if (number < mono)
    {
        return Slot(mMonoFXSendChannels, number);
    }
    if (number < mono + mixer.mNumberOfStereoFXSends)
    {
        return Slot(mStereoFXSendChannels, UBYTE(number - mono));
    }
    return nullptr;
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

template <typename tOperation> void cSurfaceChannels::ForAllStrips(tOperation operation)
{
    for (cChannelStripControl* strip : mAllChannelStrips)
    {
        operation(strip);
    }
}

template <typename tOperation> void cSurfaceChannels::ForMIDIStrips(tOperation operation)
{
    for (const std::unique_ptr<cStripMIDIController>& strip : mMIDIChannels)
    {
        operation(strip.get());
    }
}

void cSurfaceChannels::SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus)
{
    mCurrentMixType = type;
    mCurrentMixNumber = number;
    mCurrentMixBus = bus;
    ForAllStrips([=](cChannelStripControl* strip) { strip->SelectMixChannel(type, number, bus); });
}

void cSurfaceChannels::RotaryFunctionChange()
{
    ForAllStrips([](cChannelStripControl* strip) { strip->RotaryFunctionChange(); });
    ForMIDIStrips([](cChannelStripControl* strip) { strip->RotaryFunctionChange(); });
}

void cSurfaceChannels::NewRotaryMode(eCustomRotaryId id)
{
    ForAllStrips([id](cChannelStripControl* strip) { strip->NewRotaryMode(id); });
}

void cSurfaceChannels::NoSendsOnFadersChanged()
{
    ForAllStrips([](cChannelStripControl* strip) { strip->NoSendsOnFadersChanged(); });
}

void cSurfaceChannels::ChannelColoursChanged()
{
    ForAllStrips([](cChannelStripControl* strip) { strip->ChannelColoursChanged(); });
}

void cSurfaceChannels::ViewChanged()
{
    ForAllStrips([](cChannelStripControl* strip) { strip->ViewChanged(); });
    ForMIDIStrips([](cChannelStripControl* strip) { strip->ViewChanged(); });
}

void cSurfaceChannels::SceneSafeAssignChanged()
{
    ForAllStrips([](cChannelStripControl* strip) { strip->SceneSafeAssignChanged(); });
    ForMIDIStrips([](cChannelStripControl* strip) { strip->SceneSafeAssignChanged(); });
}

void cSurfaceChannels::TalkbackAssignChanged()
{
    ForAllStrips([](cChannelStripControl* strip) { strip->TalkbackAssignChanged(); });
    ForMIDIStrips([](cChannelStripControl* strip) { strip->TalkbackAssignChanged(); });
    mUnusedChannel->TalkbackAssignChanged();
}

void cSurfaceChannels::FreezeAssignOff()
{
    ForAllStrips([](cChannelStripControl* strip) { strip->FreezeAssignOff(); });
    ForMIDIStrips([](cChannelStripControl* strip) { strip->FreezeAssignOff(); });
    mUnusedChannel->FreezeAssignOff();
}

void cSurfaceChannels::NewIPChannelPatch()
{
    for (cStripInputChannel* strip : mInputChannels)
    {
        if (strip)
        {
            strip->SetSocketIDString();
        }
    }
}

void cSurfaceChannels::NewOutputPatch()
{
    for (cMixStrip* strip : mMixChannelStrips)
    {
        if (!IsFXSendType(strip->GetStripType()))
        {
            strip->NewOutputPatch();
        }
    }
    if (mMonoWedgeChannel)
    {
        mMonoWedgeChannel->NewOutputPatch();
    }
    if (mStereoIEMChannel)
    {
        mStereoIEMChannel->NewOutputPatch();
    }
}

void cSurfaceChannels::LinkExternalInput(UBYTE bus, UBYTE remove)
{
    for (cMixStrip* strip : mMixChannelStrips)
    {
        if (!IsFXSendType(strip->GetStripType()))
        {
            strip->LinkExternalInput(bus, remove);
        }
    }
}

void cSurfaceChannels::SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    for (int strip = 0; strip < NUMBER_OF_MIDI_STRIPS; ++strip)
    {
        mMIDIChannels[strip]->SetRecallFilter(
            filter.GetFlag(cSurfaceSceneSafesOrRecallFilter::MIDI_STRIPS_FIRST + 2 * strip));
    }
}

void cSurfaceChannels::PAFLNumberChanged(UBYTE number)
{
    if (mRecreatePending || mAllChannelStrips.empty())
    {
        mPAFLNumber = number;
        return;
    }
    const UBYTE old = mPAFLNumber;
    ForAllStrips([old](cChannelStripControl* strip) { strip->CreatePAFLAssignments(UNLINK, old); });
    mPAFLNumber = number;
    ForAllStrips([number](cChannelStripControl* strip) { strip->CreatePAFLAssignments(LINK, number); });
}

void cSurfaceChannels::CurrentMixNameChanged()
{
    for (cStripDCAChannel* strip : mDCAChannels)
    {
        if (strip)
        {
            strip->CurrentMixNameChanged();
        }
    }
}

void cSurfaceChannels::SetAllMCAToZero()
{
    for (cStripDCAChannel* strip : mDCAChannels)
    {
        if (strip)
        {
            strip->SetMCAToZero();
        }
    }
}

void cSurfaceChannels::LinkInputPreAmp(UBYTE input, eGigaVNXConnection connection, UBYTE remove)
{
    if (cStripInputChannel* strip = GetInputStrip(input))
    {
        strip->LinkInputPreAmp(connection, remove);
    }
}

void cSurfaceChannels::UpdateInputPreAmps()
{
    for (cStripInputChannel* strip : mInputChannels)
    {
        if (strip)
        {
            strip->VirtualSoundCheckActiveChanged();
        }
    }
}

void cSurfaceChannels::UpdateInputPreAmp(UBYTE input)
{
    if (cStripInputChannel* strip = GetInputStrip(input))
    {
        strip->VirtualSoundCheckActiveChanged();
    }
}

void cSurfaceChannels::LinkSurfacePreAmps(eGigaVNXConnection connection, UBYTE remove)
{
    for (cStripInputChannel* strip : mInputChannels)
    {
        if (strip)
        {
            strip->LinkSurfacePreAmps(connection, remove);
        }
    }
}

template <typename tSourceTest> void cSurfaceChannels::RelinkSources(tSourceTest sourced, UBYTE remove)
{
    if (!mChannelMapperDiscovery)
    {
        return;
    }
    const eGigaVNXConnection connection = mChannelMapperDiscovery->GetFarEndGigaVNXConnection();
    for (int input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        cStripInputChannel* strip = mInputChannels[input];
        if (strip && sourced(mChannelMapperDiscovery->GetActiveInputChannelSource(UBYTE(input))))
        {
            strip->CreatePreAmpAssignments(remove, connection);
            strip->RefreshRotaryWithoutGainSource();
        }
    }
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (sourced(mChannelMapperDiscovery->GetExternalAudioSourceFromMixNumber(UBYTE(bus))))
        {
            LinkExternalInput(UBYTE(bus), remove);
        }
    }
}

void cSurfaceChannels::CreateQSnakeAssignments(eQSnakeLocation location, UBYTE remove)
{
    RelinkSources([location](const sAudioSource& source)
                  { return cQSnakeStatusManager::IsAudioSourcedFromQSnakeLocation(location, source); },
                  remove);
}

void cSurfaceChannels::CreatePortBAssignments(UBYTE slot, UBYTE channel, UBYTE remove)
{
    if (slot >= NUMBER_OF_PORTB_SLOTS)
    {
        return;
    }
    RelinkSources(
        [slot, channel](const sAudioSource& source) { return IsAudioSourcedFromPortB(slot, channel, source); }, remove);
}

bool cSurfaceChannels::IsAudioSourcedFromPortB(UBYTE slot, UBYTE channel, const sAudioSource& source)
{
    switch (slot)
    {
    case 0:
        return source.mSourceType == SOURCE_IO_MODULE_1_INPUT && source.mSourceNumber == channel;
    case 1:
        return source.mSourceType == SOURCE_IO_MODULE_2_INPUT && source.mSourceNumber == channel;
    case 2:
        return source.mSourceType == SOURCE_IO_MODULE_3_INPUT && source.mSourceNumber == channel;
    case 3:
        return source.mSourceType == SOURCE_GVNX_INPUT && source.mSourceNumber == channel + 44;
    case 4:
        return source.mSourceType == SOURCE_GVNX_INPUT && source.mSourceNumber == channel + 172;
    default:
        return false;
    }
}
