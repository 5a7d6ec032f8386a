#include "Surface/Core/BankSwitcher.h"

#include "AES-Standards/Convert.h"
#include "Common/Misc/FaderLookup.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "QZTCommon/ReridOdoDiscoveryObjectBase.h"
#include "QZTCommon/Users/UserPermissions.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/ChannelStripControl.h"
#include "Surface/Core/DisplayADriver.h"
#include "Surface/Core/RackObjectLink.h"
#include "Surface/Core/SpillManager.h"
#include "Surface/Core/SurfaceChannels.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

namespace
{
const cFaderLookup FADER_LAW(cFaderLookup::NUMBER_OF_FADER_POSITIONS - 1);

// 6144 / 255 as the panel's firmware computes it, in single precision.
constexpr float LINEAR_FADER_STEP = 24.094118f;
constexpr UWORD LINEAR_FADER_BOTTOM = 0x7400;
constexpr UBYTE NUMBER_OF_INPUTS = 128;

// Default records of the middle and right banks, by storage number; the rest are empty.
const sStripConfig MIX_BANK_DEFAULTS[] = {
    {MAIN_CHANNEL, 0},          {MAIN_CHANNEL, 1},         {MAIN_CHANNEL, 2},         {MAIN_CHANNEL, 3},
    {MAIN_CHANNEL, 4},          {MAIN_CHANNEL, 5},         {MONO_AUX_CHANNEL, 0},     {MONO_AUX_CHANNEL, 1},
    {MONO_AUX_CHANNEL, 2},      {MONO_AUX_CHANNEL, 3},     {MONO_AUX_CHANNEL, 4},     {MONO_AUX_CHANNEL, 5},
    {STEREO_AUX_CHANNEL, 0},    {STEREO_AUX_CHANNEL, 1},   {STEREO_AUX_CHANNEL, 2},   {STEREO_GROUP_CHANNEL, 0},
    {MONO_FX_SEND_CHANNEL, 0},  {MONO_FX_SEND_CHANNEL, 1}, {MONO_FX_SEND_CHANNEL, 2}, {MONO_FX_SEND_CHANNEL, 3},
    {FX_RETURN_CHANNEL, 0},     {FX_RETURN_CHANNEL, 1},    {FX_RETURN_CHANNEL, 2},    {FX_RETURN_CHANNEL, 3},
    {INPUT_CHANNEL, 46},        {NO_CHANNEL, 0},           {NO_CHANNEL, 0},           {NO_CHANNEL, 0},
    {STEREO_MATRIX_CHANNEL, 0}, {NO_CHANNEL, 0},           {MONO_WEDGE_CHANNEL, 0},   {STEREO_IEM_CHANNEL, 0},
};

struct sGEQLayout
{
    UBYTE mPages;
    eBank mKeptBank;
    UBYTE mKeptFader;
    // Per bank, per page: lowest and highest band; (0, 0) carries none.
    UBYTE mRanges[3][4][2];
};

const sGEQLayout QZT_120_GEQ = {2, BANK_RIGHT, 7, {{{0, 11}, {12, 23}}, {}, {{12, 15}, {24, 27}}}};
const sGEQLayout QZT_168_GEQ = {2, BANK_RIGHT, 7, {{{0, 11}, {4, 15}}, {{12, 19}, {16, 23}}, {{20, 23}, {24, 27}}}};
const sGEQLayout QZT_216_GEQ = {1, BANK_RIGHT, 7, {{{0, 11}}, {{12, 23}}, {{24, 27}}}};
const sGEQLayout KC_1_GEQ = {4, BANK_LEFT, 11, {{{0, 9}, {6, 15}, {12, 21}, {18, 27}}, {}, {}}};
const sGEQLayout KC_3_GEQ = {2, BANK_RIGHT, 11, {{{0, 11}, {8, 19}}, {}, {{12, 19}, {20, 27}}}};

const char* const GEQ_FREQ_LABELS[cBankSwitcher::NUMBER_OF_GEQ_BANDS] = {
    " 31  ", " 40  ", " 50  ", " 63  ", " 80  ", " 100 ", " 125 ", " 160 ", " 200 ", " 250 ",
    " 315 ", " 400 ", " 500 ", " 630 ", " 800 ", " 1k  ", "1.25k", "1.6k ", " 2k  ", "2.5k ",
    "3.15k", " 4k  ", " 5k  ", "6.3k ", " 8k  ", " 10k ", "12.5k", " 16k "};

constexpr const char* CHANNEL_MAPPER_NAME = "Channel Mapper";
constexpr const char* SWITCH_MANAGER_NAME = "Surface Switch Manager";
constexpr const char* CHANNEL_SELECTOR_LITE_NAME = "Control Surface Channel Selector Lite";
constexpr UWORD CHANNEL_SELECTOR_GEQ_BAND = 0x1076;
constexpr UWORD CHANNEL_MAPPER_RESET_TALKBACK = 0x10F5;
constexpr UWORD CHANNEL_MAPPER_FX_RETURN_SHORT = 0x1136;
constexpr UWORD CHANNEL_MAPPER_FX_SEND_SHORT = 0x1146;
constexpr UWORD METERING_REPEATER_RTA = 0x1CCA;
constexpr UWORD RTA_CONTROL_FLAG_1 = 0x1025;
constexpr UWORD RTA_CONTROL_FLAG_2 = 0x1026;
constexpr UWORD CONTROL_VALUE = 0x1000;
constexpr UWORD CONTROL_RANGE = 0x1002;

// Notifications the left bank has the touch screen show.
constexpr UWORD NOTIFY_RESET_FREEZE = 0;
constexpr UWORD NOTIFY_FREEZE_STRIP = 1;
constexpr UWORD NOTIFY_SCENE_SAFE = 2;

void Link(const char* source, UWORD sourceParam, const char* destination, UWORD destinationParam, bool twoWay,
          bool sync)
{
    QueueLinkCommand(source, sourceParam, destination, destinationParam, false, sync, twoWay);
}

bool IsMixType(eChannelStripType type)
{
    switch (type)
    {
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return true;
    default:
        return false;
    }
}

bool IsInputLikeType(eChannelStripType type)
{
    return type == INPUT_CHANNEL || type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL ||
           type == FX_RETURN_CHANNEL;
}
} // namespace

cBankSwitcher::cBankSwitcher(const char* name, cBankSwitcherManager* manager, cSwitchLEDUSBDriver* switchLEDDriver,
                             eBank bank, cDisplayADriver** displayDrivers, cNonVolatileStorageManager& storage,
                             UBYTE strips, UBYTE firstStrip, UBYTE layers, cSurfaceChannels* surfaceChannels,
                             eUnitType unitType)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true), mManager(manager), mSwitchLEDDriver(switchLEDDriver), mBank(bank),
      mStrips(strips > MAX_STRIPS ? MAX_STRIPS : strips), mFirstStrip(firstStrip), mLayers(layers),
      mSurfaceChannels(surfaceChannels)
{
    if (strips > MAX_STRIPS)
    {
        TRACE_ERROR("A bank has at most %d strips, not %d", MAX_STRIPS, strips);
    }
    const int records = mLayers * mStrips;
    mSentinelBeginning = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStripConfigs = static_cast<UBYTE*>(storage.AllocateBBSRAM(records * sizeof(sStripConfig)));
    mFreezeLayers = static_cast<UBYTE*>(storage.AllocateBBSRAM(mStrips));
    mSentinelEnd = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStorageValid =
        storage.AreSentinelsCorrect(mSentinelBeginning, SENTINEL_BEGINNING, mSentinelEnd, SENTINEL_END, name);
    if (!mStorageValid)
    {
        InitialiseChannelStripSettings();
    }
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        // The image may hold anything; a layer that does not exist must never index the table.
        if (mFreezeLayers[position] != NOT_FROZEN && mFreezeLayers[position] >= mLayers)
        {
            TRACE_ERROR("Stored freeze layer %d of strip %d out of range", mFreezeLayers[position], position);
            mFreezeLayers[position] = NOT_FROZEN;
        }
    }

    mStripTable.assign(records, nullptr);
    mShownStrips.assign(mStrips, nullptr);
    mFaderPositions.assign(mStrips, 0);
    mSelectLEDs.assign(mStrips, false);
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        const int surfaceStrip = mFirstStrip + position;
        cDisplayADriver* display = displayDrivers ? displayDrivers[surfaceStrip / 4] : nullptr;
        mListeners.push_back(std::make_unique<cChannelListener>(this, position, UBYTE(surfaceStrip), display,
                                                                UBYTE(surfaceStrip % 4), mSwitchLEDDriver));
    }
    for (UWORD& gain : mGEQGains)
    {
        gain = GEQ_FLAT;
    }
    mRTAData.ResetData();
    ChooseGEQLayout(unitType);
}

cBankSwitcher::~cBankSwitcher()
{
    Unregister();
    mListeners.clear();
}

void cBankSwitcher::ChooseGEQLayout(eUnitType unitType)
{
    const sGEQLayout* layout = &KC_1_GEQ;
    switch (unitType)
    {
    case UNIT_TYPE_KS1:
    case UNIT_TYPE_KC2:
        layout = &QZT_120_GEQ;
        break;
    case UNIT_TYPE_KS2:
        layout = &QZT_168_GEQ;
        break;
    case UNIT_TYPE_KS3:
        layout = &QZT_216_GEQ;
        break;
    case UNIT_TYPE_KC3:
        layout = &KC_3_GEQ;
        break;
    default:
        break;
    }
    mGEQNumberOfPages = layout->mPages;
    mGEQKeptBank = layout->mKeptBank;
    mGEQKeptFader = layout->mKeptFader;
    if (mBank >= BANK_LEFT && mBank <= BANK_RIGHT)
    {
        for (int page = 0; page < NUMBER_OF_GEQ_PAGES; ++page)
        {
            mGEQRanges[page] = {layout->mRanges[mBank][page][0], layout->mRanges[mBank][page][1]};
        }
    }
}

sStripConfig cBankSwitcher::GetRecord(int index) const
{
    sStripConfig config;
    if (mStripConfigs)
    {
        std::memcpy(&config, mStripConfigs + index * sizeof(sStripConfig), sizeof(sStripConfig));
    }
    return config;
}

void cBankSwitcher::SetRecord(int index, sStripConfig config)
{
    if (mStripConfigs)
    {
        // Only type and number are ours; the padding keeps its bytes.
        UBYTE* record = mStripConfigs + index * sizeof(sStripConfig);
        std::memcpy(record + offsetof(sStripConfig, mStripType), &config.mStripType, sizeof(config.mStripType));
        record[offsetof(sStripConfig, mStripNumber)] = config.mStripNumber;
    }
}

cChannelStripControl* cBankSwitcher::GetBlankStrip() const
{
    return mSurfaceChannels ? mSurfaceChannels->GetUnusedChannel() : nullptr;
}

void cBankSwitcher::InitialEnquiryComplete()
{
    if (!mStorageValid)
    {
        ResetChannelStripSettings();
        std::memcpy(mSentinelBeginning, &SENTINEL_BEGINNING, sizeof(UWORD));
        std::memcpy(mSentinelEnd, &SENTINEL_END, sizeof(UWORD));
        mStorageValid = true;
    }
    CreateAssignments();
    ReloadStrips();
    InformOtherObjectsOfChannelStripSettings();
    CreateGEQAssignments();
}

void cBankSwitcher::InitialiseChannelStripSettings()
{
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        mFreezeLayers[position] = NOT_FROZEN;
    }
    for (int index = 0; index < mLayers * mStrips; ++index)
    {
        SetRecord(index, sStripConfig());
    }
}

void cBankSwitcher::ResetChannelStripSettings()
{
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        mFreezeLayers[position] = NOT_FROZEN;
    }
    const int records = mLayers * mStrips;
    if (mBank == BANK_LEFT)
    {
        const cReridOdoDiscoveryObjectBase* rack = mManager ? mManager->GetReridOdoDiscovery() : nullptr;
        int input = 0;
        for (int index = 0; index < records; ++index)
        {
            if (input >= NUMBER_OF_INPUTS)
            {
                SetRecord(index, sStripConfig());
                continue;
            }
            SetRecord(index, sStripConfig(INPUT_CHANNEL, UBYTE(input)));
            const bool stereo = rack && rack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(input / 2);
            input += stereo ? 2 : 1;
        }
    }
    else if (mBank == BANK_MIDDLE || mBank == BANK_RIGHT)
    {
        for (int index = 0; index < records; ++index)
        {
            SetRecord(index, index < int(std::size(MIX_BANK_DEFAULTS)) ? MIX_BANK_DEFAULTS[index] : sStripConfig());
        }
    }
}

void cBankSwitcher::ReloadStrips()
{
    const cReridOdoDiscoveryObjectBase* rack = mManager ? mManager->GetReridOdoDiscovery() : nullptr;
    for (UBYTE layer = 0; layer < mLayers; ++layer)
    {
        for (UBYTE position = 0; position < mStrips; ++position)
        {
            const int index = RecordIndex(layer, position);
            sStripConfig config;
            if (IsSpilled())
            {
                config = index < int(mSpillConfig.size()) ? mSpillConfig[index] : sStripConfig();
            }
            else
            {
                config = GetRecord(index);
            }
            cChannelStripControl* strip = nullptr;
            const bool rightOfStereoPair =
                config.mStripType == INPUT_CHANNEL && (config.mStripNumber % 2) == 1 && rack &&
                rack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(config.mStripNumber / 2);
            if (!rightOfStereoPair && mSurfaceChannels)
            {
                strip = mSurfaceChannels->GetChannel(config.mStripType, config.mStripNumber);
            }
            mStripTable[index] = strip ? strip : GetBlankStrip();
        }
    }
    if (!mSelectedStrip)
    {
        mSelectedStrip = GetBlankStrip();
    }
    if (!IsGEQActive())
    {
        UpdateSurfaceToNewLayer();
    }
}

cChannelStripControl* cBankSwitcher::GetStrip(UBYTE layer, UBYTE position) const
{
    if (layer >= mLayers || position >= mStrips)
    {
        return nullptr;
    }
    return mStripTable[RecordIndex(layer, position)];
}

cChannelStripControl* cBankSwitcher::GetShownStrip(UBYTE position) const
{
    return position < mStrips ? mShownStrips[position] : nullptr;
}

cChannelListener* cBankSwitcher::GetListener(UBYTE position) const
{
    return position < mStrips ? mListeners[position].get() : nullptr;
}

UWORD cBankSwitcher::GetFaderPosition(UBYTE position) const
{
    return position < mStrips ? mFaderPositions[position] : 0;
}

bool cBankSwitcher::GetSelectLED(UBYTE position) const
{
    return position < mStrips && mSelectLEDs[position];
}

bool cBankSwitcher::IsStripShown(const cChannelStripControl* strip) const
{
    return strip && !IsStripLongFXSend(strip) && !IsStripLongFXReturn(strip);
}

bool cBankSwitcher::IsStripLongFXSend(const cChannelStripControl* strip) const
{
    if (!strip)
    {
        return false;
    }
    const eChannelStripType type = strip->GetStripType();
    int flag = -1;
    if (type == MONO_FX_SEND_CHANNEL)
    {
        flag = strip->GetStripNumber();
    }
    else if (type == STEREO_FX_SEND_CHANNEL)
    {
        const cReridOdoDiscoveryObjectBase* rack = mManager ? mManager->GetReridOdoDiscovery() : nullptr;
        const int monoSends = rack ? rack->GetMixerConfiguration().mNumberOfMonoFXSends : 0;
        flag = monoSends + strip->GetStripNumber();
    }
    else
    {
        return false;
    }
    return flag >= NUMBER_OF_FX_FLAGS || !mFXSendShort[flag];
}

bool cBankSwitcher::IsStripLongFXReturn(const cChannelStripControl* strip) const
{
    if (!strip || strip->GetStripType() != FX_RETURN_CHANNEL)
    {
        return false;
    }
    return strip->GetStripNumber() >= NUMBER_OF_FX_FLAGS || !mFXReturnShort[strip->GetStripNumber()];
}

void cBankSwitcher::ShowStrip(cChannelStripControl* strip, UBYTE position)
{
    if (position >= mStrips)
    {
        return;
    }
    cChannelListener* listener = mListeners[position].get();
    listener->Disconnect();
    cChannelStripControl* shown = strip;
    if (!IsStripShown(strip))
    {
        shown = GetBlankStrip();
        if (strip && strip == mSelectedStrip && mManager)
        {
            mManager->SelectChannel(GetBlankStrip());
        }
    }
    mShownStrips[position] = shown;
    if (shown)
    {
        shown->Connect(listener);
    }
    UpdateSelectButton(position);
    if (mFreezeAssignMode && !IsSpilled())
    {
        PublishBool(UWORD(P_MIX + position), mFreezeLayers[position] != NOT_FROZEN);
    }
}

void cBankSwitcher::UpdateSurfaceToNewLayer()
{
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        const bool frozen = mFreezeLayers[position] != NOT_FROZEN && !IsSpilled();
        const UBYTE layer = frozen ? mFreezeLayers[position] : GetCurrentLayer();
        ShowStrip(GetStrip(layer, position), position);
        if (mFreezeAssignMode && !IsSpilled())
        {
            PublishBool(UWORD(P_MIX + position), frozen);
        }
    }
}

void cBankSwitcher::StoreCurrentLayer(UBYTE layer, bool spill)
{
    if (spill)
    {
        mSpillLayer = layer;
    }
    else
    {
        mCurrentLayer = layer;
    }
}

void cBankSwitcher::SetCurrentLayer(UBYTE layer)
{
    if (layer >= mLayers)
    {
        TRACE_ERROR("Layer %d out of range", layer);
        return;
    }
    StoreCurrentLayer(layer, IsSpilled());
    if (IsGEQActive())
    {
        return;
    }
    UpdateSurfaceToNewLayer();
    PublishCurrentLayer();
}

void cBankSwitcher::SetCurrentLayer(UBYTE layer, bool spill)
{
    if (layer >= mLayers)
    {
        TRACE_ERROR("Layer %d out of range", layer);
        return;
    }
    StoreCurrentLayer(layer, spill);
    if (IsGEQActive())
    {
        return;
    }
    UpdateSurfaceToNewLayer();
    PublishCurrentLayer();
}

void cBankSwitcher::CurrentLayerChanged(UBYTE layer)
{
    CurrentLayerChanged(layer, IsSpilled());
}

void cBankSwitcher::CurrentLayerChanged(UBYTE layer, bool spill)
{
    if (layer >= mLayers)
    {
        TRACE_ERROR("Layer %d out of range", layer);
        return;
    }
    StoreCurrentLayer(layer, spill);
    UpdateSurfaceToNewLayer();
    PublishCurrentLayer();
}

void cBankSwitcher::LayerMessage(cTVNetMessage& message)
{
    InformOtherObjects(message);
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    const UBYTE layer = message.GetDataBufferUBYTE(0);
    if (layer >= mLayers)
    {
        TRACE_ERROR("Layer %d out of range", layer);
        return;
    }
    if (IsGEQActive())
    {
        SetCurrentLayer(layer);
        return;
    }
    if (layer == GetCurrentLayer())
    {
        return;
    }
    StoreCurrentLayer(layer, IsSpilled());
    UpdateSurfaceToNewLayer();
    PublishCurrentLayer();
    if (mManager)
    {
        mManager->BankLayerChanged(mBank);
    }
}

void cBankSwitcher::SetFreezeStrip(UBYTE position, bool on)
{
    if (position >= mStrips)
    {
        return;
    }
    if (on)
    {
        mFreezeLayers[position] = GetCurrentLayer();
    }
    else
    {
        mFreezeLayers[position] = NOT_FROZEN;
        ShowStrip(GetStrip(GetCurrentLayer(), position), position);
    }
    PublishBool(UWORD(P_MIX + position), on);
    InformOtherObjectsOfVisibleChannelStripSettings();
}

void cBankSwitcher::UnfreezeStrip(UBYTE position)
{
    if (position >= mStrips)
    {
        return;
    }
    mFreezeLayers[position] = NOT_FROZEN;
    ShowStrip(GetStrip(GetCurrentLayer(), position), position);
}

void cBankSwitcher::ResetFreezeAssign()
{
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        mFreezeLayers[position] = NOT_FROZEN;
        ShowStrip(GetStrip(GetCurrentLayer(), position), position);
        if (mFreezeAssignMode)
        {
            PublishBool(UWORD(P_MIX + position), false);
        }
    }
    InformOtherObjectsOfVisibleChannelStripSettings();
}

void cBankSwitcher::ResetFreezeInLayers()
{
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        mFreezeLayers[position] = NOT_FROZEN;
    }
    ReloadStrips();
}

UBYTE cBankSwitcher::GetChannelStripFreezeLayer(UBYTE position) const
{
    return position < mStrips ? mFreezeLayers[position] : NOT_FROZEN;
}

std::vector<sStripConfig> cBankSwitcher::GetStripConfigs() const
{
    std::vector<sStripConfig> configs;
    for (int index = 0; index < mLayers * mStrips; ++index)
    {
        configs.push_back(GetRecord(index));
    }
    return configs;
}

void cBankSwitcher::UseSpillConfig(const std::vector<sStripConfig>& configs)
{
    if (configs == mSpillConfig)
    {
        return;
    }
    const UBYTE before = GetCurrentLayer();
    if (!IsSpilled())
    {
        mSpillLayer = 0;
    }
    mSpillConfig = configs;
    if (GetCurrentLayer() != before && !IsGEQActive())
    {
        UpdateSurfaceToNewLayer();
        PublishCurrentLayer();
    }
    ReloadStrips();
    PublishSpillState();
}

void cBankSwitcher::RemoveSpillConfig()
{
    UseSpillConfig({});
}

void cBankSwitcher::PackChannelStripSpillSettings(cTVNetMessage& message)
{
    message.SetLength(UWORD(2 * mSpillConfig.size()));
    for (size_t i = 0; i < mSpillConfig.size(); ++i)
    {
        message.SetDataBufferUBYTE(UBYTE(mSpillConfig[i].mStripType), int(2 * i));
        message.SetDataBufferUBYTE(mSpillConfig[i].mStripNumber, int(2 * i + 1));
    }
}

void cBankSwitcher::PublishSpillState()
{
    PublishBool(P_SPILL_ACTIVE, IsSpilled());
    PackChannelStripSpillSettings(mInformMessage);
    mInformMessage.mConnectionId = INVALID_CONNECTION_ID;
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mMethod = P_SPILL_CONFIG;
    InformOtherObjects(mInformMessage);
}

void cBankSwitcher::InformOtherObjectsOfChannelStripSettings()
{
    if (!mStripConfigs)
    {
        TRACE_ERROR("Cannot get channel strip settings yet!");
        return;
    }
    const int records = mLayers * mStrips;
    PrepareInformMessage(mInformMessage, P_CHANNEL_STRIP_SETTINGS, UWORD(2 * records));
    for (int index = 0; index < records; ++index)
    {
        const sStripConfig config = GetRecord(index);
        mInformMessage.SetDataBufferUBYTE(UBYTE(config.mStripType), 2 * index);
        mInformMessage.SetDataBufferUBYTE(config.mStripNumber, 2 * index + 1);
    }
    InformOtherObjects(mInformMessage);
}

bool cBankSwitcher::PackVisibleChannelStripSettingsMessage(cTVNetMessage& message)
{
    if (!mStripConfigs)
    {
        TRACE_ERROR("Cannot get channel strip settings yet!");
        return false;
    }
    message.SetLength(UWORD(2 * mLayers * mStrips));
    for (UBYTE layer = 0; layer < mLayers; ++layer)
    {
        for (UBYTE position = 0; position < mStrips; ++position)
        {
            const UBYTE source = mFreezeLayers[position] != NOT_FROZEN ? mFreezeLayers[position] : layer;
            sStripConfig config = GetRecord(RecordIndex(source, position));
            const cChannelStripControl* strip = mStripTable[RecordIndex(source, position)];
            if (IsStripLongFXSend(strip) || IsStripLongFXReturn(strip))
            {
                config = sStripConfig();
            }
            const int offset = 2 * RecordIndex(layer, position);
            message.SetDataBufferUBYTE(UBYTE(config.mStripType), offset);
            message.SetDataBufferUBYTE(config.mStripNumber, offset + 1);
        }
    }
    return true;
}

void cBankSwitcher::InformOtherObjectsOfVisibleChannelStripSettings()
{
    if (!PackVisibleChannelStripSettingsMessage(mInformMessage))
    {
        return;
    }
    mInformMessage.mConnectionId = INVALID_CONNECTION_ID;
    mInformMessage.mDestination = INVALID_HANDLE;
    mInformMessage.mMethod = P_VISIBLE_SETTINGS;
    InformOtherObjects(mInformMessage);
    if (mManager && mManager->GetSpillManager())
    {
        mManager->GetSpillManager()->VisibleChannelStripSettingsUpdated();
    }
}

void cBankSwitcher::SetChannelStripSettings(cTVNetMessage& message)
{
    const int records = mLayers * mStrips;
    if (message.GetLength() < 2 * records)
    {
        TRACE_ERROR("Channel strip settings of %d bytes refused, %d needed", message.GetLength(), 2 * records);
        return;
    }
    for (int index = 0; index < records; ++index)
    {
        SetRecord(index, sStripConfig(eChannelStripType(message.GetDataBufferUBYTE(2 * index)),
                                      message.GetDataBufferUBYTE(2 * index + 1)));
    }
    mChangedSinceTracking = true;
    ReloadStrips();
    InformOtherObjectsOfVisibleChannelStripSettings();
    InformOtherObjects(message);
}

void cBankSwitcher::SetFXShortFlag(UWORD index, bool on)
{
    if (index < NUMBER_OF_FX_FLAGS)
    {
        OnFXShortReturn(UBYTE(index), on);
    }
    else
    {
        OnFXShortSend(UBYTE(index - NUMBER_OF_FX_FLAGS), on);
    }
}

void cBankSwitcher::OnFXShortReturn(UBYTE fxReturn, bool shortOn)
{
    if (fxReturn >= NUMBER_OF_FX_FLAGS)
    {
        TRACE_ERROR("FX return %d out of range", fxReturn);
        return;
    }
    mFXReturnShort[fxReturn] = shortOn;
    UpdateFXStripVisibleState(FX_RETURN_CHANNEL, fxReturn);
}

void cBankSwitcher::OnFXShortSend(UBYTE fxSend, bool shortOn)
{
    if (fxSend >= NUMBER_OF_FX_FLAGS)
    {
        TRACE_ERROR("FX send %d out of range", fxSend);
        return;
    }
    mFXSendShort[fxSend] = shortOn;
    const cReridOdoDiscoveryObjectBase* rack = mManager ? mManager->GetReridOdoDiscovery() : nullptr;
    const UBYTE monoSends = rack ? rack->GetMixerConfiguration().mNumberOfMonoFXSends : 0;
    if (fxSend < monoSends)
    {
        UpdateFXStripVisibleState(MONO_FX_SEND_CHANNEL, fxSend);
    }
    else
    {
        UpdateFXStripVisibleState(STEREO_FX_SEND_CHANNEL, UBYTE(fxSend - monoSends));
    }
}

void cBankSwitcher::UpdateFXStripVisibleState(eChannelStripType type, UBYTE number)
{
    if (!IsGEQActive())
    {
        for (UBYTE position = 0; position < mStrips; ++position)
        {
            const UBYTE layer =
                mFreezeLayers[position] != NOT_FROZEN && !IsSpilled() ? mFreezeLayers[position] : GetCurrentLayer();
            cChannelStripControl* strip = GetStrip(layer, position);
            if (strip && strip->GetStripType() == type && strip->GetStripNumber() == number)
            {
                ShowStrip(strip, position);
            }
        }
    }
    InformOtherObjectsOfVisibleChannelStripSettings();
}

void cBankSwitcher::NewInputConfiguration()
{
    ReloadStrips();
}

void cBankSwitcher::NewMixerConfiguration()
{
    ReloadStrips();
    CancelFaderGEQ();
}

void cBankSwitcher::ClearChannels()
{
    for (cChannelStripControl*& strip : mStripTable)
    {
        strip = nullptr;
    }
}

void cBankSwitcher::HideAllStrips()
{
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        mListeners[position]->Disconnect();
        mListeners[position]->HideAll();
    }
}

// Publishing.

void cBankSwitcher::Publish(UWORD method, const UBYTE* data, UWORD length)
{
    PrepareInformMessage(mInformMessage, method, length);
    for (UWORD i = 0; i < length; ++i)
    {
        mInformMessage.SetDataBufferUBYTE(data[i], i);
    }
    InformOtherObjects(mInformMessage);
}

void cBankSwitcher::PublishUBYTE(UWORD method, UBYTE value)
{
    Publish(method, &value, 1);
}

void cBankSwitcher::PublishUWORD(UWORD method, UWORD value)
{
    const UBYTE data[2] = {UBYTE(value >> 8), UBYTE(value)};
    Publish(method, data, 2);
}

void cBankSwitcher::PublishRange(UWORD method, UWORD lower, UWORD upper, UBYTE last)
{
    const UBYTE data[5] = {UBYTE(lower >> 8), UBYTE(lower), UBYTE(upper >> 8), UBYTE(upper), last};
    Publish(method, data, 5);
}

void cBankSwitcher::PublishText(UWORD method, const char* text)
{
    const UWORD length = UWORD(std::strlen(text) + 1);
    PrepareInformMessage(mInformMessage, method, length);
    mInformMessage.SetDataBufferString(text, 0);
    InformOtherObjects(mInformMessage);
}

void cBankSwitcher::PublishStripKey(UWORD method, const cChannelStripControl* strip)
{
    const UBYTE data[2] = {UBYTE(strip->GetStripType()), strip->GetStripNumber()};
    Publish(method, data, 2);
}

void cBankSwitcher::DriveFader(UBYTE position, UWORD faderPosition)
{
    if (mFaderPositions[position] != faderPosition)
    {
        mFaderPositions[position] = faderPosition;
        PublishUWORD(UWORD(P_FADER + position), faderPosition);
    }
}

void cBankSwitcher::UpdateMainFader(UBYTE position, UWORD gain)
{
    UpdateMainFaderRaw(position, FADER_LAW.GetIndex(gain));
}

void cBankSwitcher::UpdateMainFaderRaw(UBYTE position, UWORD faderPosition)
{
    if (position < mStrips)
    {
        DriveFader(position, faderPosition);
    }
}

void cBankSwitcher::UpdateMainMute(UBYTE position, bool on)
{
    PublishBool(UWORD(P_MUTE + position), on);
}

void cBankSwitcher::UpdateGainRotary(UBYTE position, UWORD value)
{
    PublishUWORD(UWORD(P_GAIN_ROTARY + position), value);
}

void cBankSwitcher::UpdateGainRotaryRange(UBYTE position, UWORD lower, UWORD upper)
{
    PublishRange(UWORD(P_GAIN_ROTARY_RANGE + position), lower, upper, 0);
}

void cBankSwitcher::UpdatePanRotary(UBYTE position, UWORD value)
{
    PublishUWORD(UWORD(P_PAN_ROTARY + position), value);
}

void cBankSwitcher::UpdatePanRotaryRange(UBYTE position, UWORD lower, UWORD upper)
{
    PublishRange(UWORD(P_PAN_ROTARY_RANGE + position), lower, upper, 0);
}

void cBankSwitcher::UpdateCustomRotaryValue(eCustomRotaryId id, UBYTE position, UWORD value)
{
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES)
    {
        TRACE_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return;
    }
    PublishUWORD(UWORD(P_CUSTOM_ROTARY + STRIP_BLOCK * id + position), value);
}

void cBankSwitcher::UpdateCustomRotaryRange(eCustomRotaryId id, UBYTE position, UWORD lower, UWORD upper,
                                            bool levelType)
{
    if (id < CUSTOM_ROTARY_1 || id >= NUMBER_OF_CUSTOM_ROTARIES)
    {
        TRACE_ERROR("Unknown Custom Rotary ID: %d", int(id));
        return;
    }
    PublishRange(UWORD(P_CUSTOM_ROTARY_RANGE + STRIP_BLOCK * id + position), lower, upper, levelType ? 1 : 0);
}

void cBankSwitcher::UpdateSORRotary(UBYTE position, UWORD value)
{
    PublishUWORD(UWORD(P_SOR_ROTARY + position), value);
}

void cBankSwitcher::UpdateMeter(UBYTE position, SWORD a, SWORD b)
{
    const UBYTE data[4] = {UBYTE(UWORD(a) >> 8), UBYTE(a), UBYTE(UWORD(b) >> 8), UBYTE(b)};
    Publish(UWORD(P_METER + position), data, 4);
}

void cBankSwitcher::UpdateGateActiveLED(UBYTE position, bool on)
{
    PublishBool(UWORD(P_GATE_ACTIVE + position), on);
}

void cBankSwitcher::UpdateGRMeter(UBYTE position, SWORD reduction)
{
    const UBYTE data[3] = {UBYTE(UWORD(reduction) >> 8), UBYTE(reduction), 0};
    Publish(UWORD(P_GR_METER + position), data, 3);
}

void cBankSwitcher::UpdatePAFL(UBYTE position, bool on)
{
    PublishBool(UWORD(P_PAFL + position), on);
}

void cBankSwitcher::UpdateMixSwitch(UBYTE position, bool on)
{
    PublishBool(UWORD(P_MIX + position), on);
}

void cBankSwitcher::UpatePreIcon(UBYTE position, bool on)
{
    PublishBool(UWORD(P_PRE_ICON + position), on);
}

void cBankSwitcher::UpdatePrePostMode(UBYTE position, eChannelStripShiftMode mode)
{
    PublishUBYTE(UWORD(P_PRE_POST_MODE + position), UBYTE(mode));
}

void cBankSwitcher::UpdateMixAssignIcon(UBYTE position, bool on)
{
    PublishBool(UWORD(P_MIX_ASSIGN_ICON + position), on);
}

void cBankSwitcher::UpdateMixAssignMode(UBYTE position, eChannelStripShiftMode mode)
{
    PublishUBYTE(UWORD(P_MIX_ASSIGN_MODE + position), UBYTE(mode));
}

void cBankSwitcher::UpdateDCAMute(UBYTE position, bool on)
{
    PublishBool(UWORD(P_DCA_MUTE + position), on);
}

void cBankSwitcher::UpdateDCAInGroup(UBYTE position, bool on)
{
    PublishBool(UWORD(P_IN_DCA_GROUP + position), on);
}

void cBankSwitcher::UpdateSafe(UBYTE position, bool on)
{
    PublishBool(UWORD(P_SCENE_SAFE + position), on);
}

void cBankSwitcher::UpdateStripText(UBYTE position, const char* text)
{
    PublishText(UWORD(P_STRIP_TEXT + position), text);
}

void cBankSwitcher::UpdateStripTop1Text(UBYTE position, const char* text)
{
    PublishText(UWORD(P_TOP_TEXT + position), text);
}

void cBankSwitcher::UpdateColour(UBYTE position, eLCDBacklightColours colour)
{
    PublishUBYTE(UWORD(P_COLOUR + position), UBYTE(colour));
}

void cBankSwitcher::UpdateRotaryColour(UBYTE position, eRGBLEDColours colour)
{
    PublishUBYTE(UWORD(P_ROTARY_COLOUR + position), UBYTE(colour));
}

void cBankSwitcher::UpdateStripPeaking(UBYTE position, bool on)
{
    PublishBool(UWORD(P_PEAKING + position), on);
}

void cBankSwitcher::UpdateLowerDisplayType(UBYTE position, eLowerDisplayType type)
{
    PublishUBYTE(UWORD(P_LOWER_DISPLAY + position), UBYTE(type));
}

void cBankSwitcher::UpdateRotaryType(UBYTE position, eChannelRotaryType type)
{
    PublishUBYTE(UWORD(P_ROTARY_TYPE + position), UBYTE(type));
}

void cBankSwitcher::UpdateMixLED(UBYTE position, bool on)
{
    PublishBool(UWORD(P_MIX_LED + position), on);
}

// Surface controls.

bool cBankSwitcher::HasPermission(int permission) const
{
    return !mManager || mManager->HasPermission(eUserPermissions(permission));
}

void cBankSwitcher::PermissionBlocked() const
{
    if (mManager)
    {
        mManager->PermissionBlocked();
    }
}

UWORD cBankSwitcher::GetCurrentFaderValue(UBYTE position) const
{
    if (position >= mStrips)
    {
        return 0;
    }
    return FADER_LAW.GetValue(UBYTE(mFaderPositions[position]));
}

void cBankSwitcher::SurfaceFader(UBYTE position, UWORD faderPosition)
{
    if (faderPosition >= cFaderLookup::NUMBER_OF_FADER_POSITIONS)
    {
        TRACE_ERROR("Fader position %d out of range", faderPosition);
        return;
    }
    const UWORD previous = mFaderPositions[position];
    mFaderPositions[position] = faderPosition;
    const bool keptFader = mBank == mGEQKeptBank && position == mGEQKeptFader;
    if (IsGEQActive() && !keptFader)
    {
        GEQSurfaceFader(position);
        return;
    }
    cChannelListener* listener = mListeners[position].get();
    cChannelStripControl* strip = listener->GetStrip();
    if (strip && strip->IsMCAActive())
    {
        if (mResetMode)
        {
            DriveFader(position, MCA_FADER_CENTRE);
            strip->SurfaceFader(GEQ_FLAT, listener);
            strip->SurfaceFaderRaw(MCA_FADER_CENTRE, listener);
            return;
        }
        strip->SurfaceFader(GEQFaderToGain(faderPosition), listener);
        strip->SurfaceFaderRaw(faderPosition, listener);
        return;
    }
    UWORD target = faderPosition;
    if (mResetMode)
    {
        target = faderPosition > previous ? RESET_FADER_POSITION : 0;
        DriveFader(position, target);
    }
    if (strip)
    {
        strip->SurfaceFader(FADER_LAW.GetValue(UBYTE(target)), listener);
        strip->SurfaceFaderRaw(target, listener);
    }
}

void cBankSwitcher::SurfaceSelect(UBYTE position, cTVNetMessage& message)
{
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (!HasPermission(USER_PERMISSION_SEL_KEYS))
    {
        PermissionBlocked();
        PublishUBYTE(UWORD(P_SELECT + position), value == 0 ? 1 : 0);
        return;
    }
    const bool on = UBYTEToBool(value);
    mSelectLEDs[position] = on;
    cChannelStripControl* shown = mShownStrips[position];
    const bool copyPasteReset = mCopyMode || mPasteMode || mResetMode;
    if (copyPasteReset && shown && !IsGEQActive() && shown->GetStripType() != NO_CHANNEL)
    {
        PublishStripKey(P_COPY_SELECT, shown);
    }
    if (IsGEQActive() && !(mBank == mGEQKeptBank && position == mGEQKeptFader))
    {
        GEQSurfaceSelect(position);
        return;
    }
    if (copyPasteReset)
    {
        mSelectLEDs[position] = shown && shown == mSelectedStrip && shown->GetStripType() != NO_CHANNEL;
        PublishBool(UWORD(P_SELECT + position), mSelectLEDs[position]);
        return;
    }
    if (!shown || shown->GetStripType() == NO_CHANNEL)
    {
        mSelectLEDs[position] = false;
        PublishBool(UWORD(P_SELECT + position), false);
        return;
    }
    if (mPrePostMode && on)
    {
        shown->TogglePre();
        mSelectLEDs[position] = false;
        PublishBool(UWORD(P_SELECT + position), false);
        return;
    }
    if (!mManager)
    {
        return;
    }
    if (on)
    {
        mManager->SelectChannel(shown);
        mManager->StripSelected(position, mBank, GetCurrentLayer());
    }
    else
    {
        mManager->SelectChannel(GetBlankStrip());
    }
}

void cBankSwitcher::SurfaceMix(UBYTE position, cTVNetMessage& message)
{
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (!HasPermission(USER_PERMISSION_MIX_KEYS))
    {
        PermissionBlocked();
        PublishUBYTE(UWORD(P_MIX + position), value == 0 ? 1 : 0);
        return;
    }
    const bool on = UBYTEToBool(value);
    cChannelStripControl* shown = mShownStrips[position];
    cChannelListener* listener = mListeners[position].get();
    if (!mFreezeAssignMode && (!shown || shown->GetStripType() == NO_CHANNEL))
    {
        PublishBool(UWORD(P_MIX + position), false);
        return;
    }
    if (mAssignMode)
    {
        if (shown)
        {
            shown->ToggleOn(listener);
        }
        PublishBool(UWORD(P_MIX + position), !on);
        return;
    }
    if (shown && (mCopyMode || mPasteMode || mResetMode))
    {
        if (!IsGEQActive())
        {
            PublishStripKey(P_COPY_MIX, shown);
        }
        PublishBool(UWORD(P_MIX + position), !on);
        return;
    }
    if (mTalkbackAssignMode)
    {
        if (shown)
        {
            shown->SurfaceTalkback(on, listener);
        }
        return;
    }
    if (mFreezeAssignMode)
    {
        if (!IsSpilled())
        {
            SetFreezeStrip(position, on);
        }
        return;
    }
    if (mSceneSafeAssignMode)
    {
        shown->SurfaceSceneSafe(on, listener);
        return;
    }
    if (shown->GetStripType() == MIDI_CHANNEL)
    {
        shown->SurfaceMix(on, listener);
        return;
    }
    if (!mManager)
    {
        return;
    }
    if (on)
    {
        mManager->SelectMixChannel(shown->GetStripType(), shown->GetStripNumber(), shown->GetDSPChannel(), mBank,
                                   GetCurrentLayer(), position);
    }
    else
    {
        mManager->SelectDefaultMixChannel();
    }
}

void cBankSwitcher::SurfacePAFL(UBYTE position, bool value)
{
    cChannelListener* listener = mListeners[position].get();
    listener->SurfacePAFL(value);
    cChannelStripControl* shown = mShownStrips[position];
    if (!shown || !mManager)
    {
        return;
    }
    const eChannelStripType type = shown->GetStripType();
    const bool on = value && type != NO_CHANNEL;
    if (mLinkPAFLToSel && HasPermission(USER_PERMISSION_SEL_KEYS) && type != MIDI_CHANNEL && !IsGEQActive())
    {
        if (on)
        {
            mManager->SelectChannel(shown);
        }
        else if (shown == mSelectedStrip)
        {
            mManager->SelectChannel(GetBlankStrip());
        }
    }
    if ((mLinkInputPAFLToMix && IsInputLikeType(type)) || (mLinkMixPAFLToMix && IsMixType(type)))
    {
        if (HasPermission(USER_PERMISSION_MIX_KEYS))
        {
            PAFLSelectsMix(shown, on, position);
        }
    }
}

void cBankSwitcher::PAFLSelectsMix(cChannelStripControl* strip, bool on, UBYTE position)
{
    if (on)
    {
        mManager->SelectMixChannel(strip->GetStripType(), strip->GetStripNumber(), strip->GetDSPChannel(), mBank,
                                   GetCurrentLayer(), position);
    }
    else if (strip->GetMixOn())
    {
        mManager->SelectDefaultMixChannel();
    }
}

void cBankSwitcher::PrepostSelectButton(UBYTE position)
{
    if (position < mStrips)
    {
        mListeners[position]->TogglePre();
    }
}

void cBankSwitcher::MixAssignButton(UBYTE position)
{
    if (position < mStrips)
    {
        mListeners[position]->ToggleOn();
    }
}

void cBankSwitcher::SetSelectButtonState(UBYTE position, bool on)
{
    if (position < mStrips)
    {
        mSelectLEDs[position] = on;
        PublishBool(UWORD(P_SELECT + position), on);
    }
}

void cBankSwitcher::UpdateSelectButton(UBYTE position)
{
    if (mPrePostMode || position >= mStrips)
    {
        return;
    }
    const cChannelStripControl* shown = mShownStrips[position];
    const bool on = shown && shown == mSelectedStrip && shown->GetStripType() != NO_CHANNEL;
    if (mSelectLEDs[position] != on)
    {
        SetSelectButtonState(position, on);
    }
}

void cBankSwitcher::UpdateSelectButtons()
{
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        UpdateSelectButton(position);
    }
}

void cBankSwitcher::HideSelectButtons()
{
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        SetSelectButtonState(position, false);
    }
}

void cBankSwitcher::PrepostButton()
{
    if (IsGEQActive())
    {
        return;
    }
    if (mPrePostMode)
    {
        HideSelectButtons();
    }
    else
    {
        UpdateSelectButtons();
    }
}

void cBankSwitcher::OnSelectedChannel(cChannelStripControl* strip)
{
    mSelectedStrip = strip;
    UpdateSelectButtons();
    if (!IsGEQActive())
    {
        return;
    }
    if (CanShowGEQOnFaders(strip))
    {
        ShowNewGEQ();
    }
    else
    {
        CancelFaderGEQ();
    }
}

void cBankSwitcher::TalkbackAssign(bool on)
{
    if (IsGEQActive() || mFreezeAssignMode || mSceneSafeAssignMode)
    {
        return;
    }
    mTalkbackAssignMode = on;
    if (on && mResetMode && mBank == BANK_LEFT)
    {
        Publish(P_RESET_TALKBACK, nullptr, 0);
    }
    if (mBank == BANK_LEFT && mManager)
    {
        mManager->TalkbackAssignChanged(mTalkbackAssignMode);
    }
}

void cBankSwitcher::ResetTalkBackAssign()
{
    if (mBank == BANK_LEFT)
    {
        Publish(P_RESET_TALKBACK, nullptr, 0);
    }
}

void cBankSwitcher::FreezeAssignMessage(bool on)
{
    const bool blocked = IsGEQActive() || mTalkbackAssignMode || mSceneSafeAssignMode || mCopyMode || mPasteMode;
    if (blocked && on)
    {
        return;
    }
    mFreezeAssignMode = on;
    if (mManager && mManager->GetSpillManager())
    {
        mManager->GetSpillManager()->InhibitDCAMixFlash(on);
    }
    FreezeAssignChanged();
}

void cBankSwitcher::FreezeAssignChanged()
{
    if (mFreezeAssignMode)
    {
        if (mResetMode && !IsSpilled())
        {
            ResetFreezeAssign();
        }
        if (mBank == BANK_LEFT && mManager)
        {
            mManager->ShowNotificationMessage(mResetMode ? NOTIFY_RESET_FREEZE : NOTIFY_FREEZE_STRIP);
        }
        PublishMixSwitchesForFreeze();
        return;
    }
    if (mBank == BANK_LEFT && mManager)
    {
        mManager->HideNotificationMessage();
        mManager->GetSurfaceChannels()->FreezeAssignOff();
    }
}

void cBankSwitcher::PublishMixSwitchesForFreeze()
{
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        PublishBool(UWORD(P_MIX + position), mFreezeLayers[position] != NOT_FROZEN && !IsSpilled());
    }
}

void cBankSwitcher::SceneSafeAssignMessage(bool on)
{
    const bool blocked = IsGEQActive() || mFreezeAssignMode || mTalkbackAssignMode || mCopyMode || mPasteMode;
    if (blocked && on)
    {
        return;
    }
    mSceneSafeAssignMode = on;
    if (mManager && mManager->GetSpillManager())
    {
        mManager->GetSpillManager()->InhibitDCAMixFlash(on);
    }
    SceneSafeAssignChanged();
}

void cBankSwitcher::SceneSafeAssignChanged()
{
    if (mBank != BANK_LEFT || !mManager)
    {
        return;
    }
    mManager->SceneSafeAssignChanged(mSceneSafeAssignMode);
    if (mSceneSafeAssignMode)
    {
        mManager->ShowNotificationMessage(NOTIFY_SCENE_SAFE);
    }
    else
    {
        mManager->HideNotificationMessage();
    }
}

void cBankSwitcher::ActionTick()
{
    for (UBYTE layer = 0; layer < mLayers; ++layer)
    {
        bool peaking = false;
        for (UBYTE position = 0; position < mStrips && !peaking; ++position)
        {
            const cChannelStripControl* strip = mStripTable[RecordIndex(layer, position)];
            peaking = IsStripShown(strip) && strip->IsPeaking();
        }
        PublishBool(UWORD(P_LAYER_PEAK_LED + layer), peaking);
    }
    for (const std::unique_ptr<cChannelListener>& listener : mListeners)
    {
        listener->ActionTick();
    }
}

// Graphic EQ on faders.

UWORD cBankSwitcher::GEQFaderToGain(UWORD faderPosition)
{
    return UWORD(std::trunc(float(faderPosition) * LINEAR_FADER_STEP + float(LINEAR_FADER_BOTTOM)));
}

UWORD cBankSwitcher::GEQGainToFader(UWORD gain)
{
    const int position = int(std::trunc((float(gain) - float(LINEAR_FADER_BOTTOM)) / LINEAR_FADER_STEP));
    return UWORD(position & 0xFF);
}

bool cBankSwitcher::IsGEQFlat(UWORD gain)
{
    return gain > GEQ_ZERO_INDICACTION_LOWER_LIMIT && gain < GEQ_ZERO_INDICACTION_UPPER_LIMIT;
}

bool cBankSwitcher::CanShowGEQOnFaders(const cChannelStripControl* strip)
{
    if (!strip || strip->GetGEQType() == 4)
    {
        return false;
    }
    switch (strip->GetStripType())
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return true;
    default:
        return false;
    }
}

UBYTE cBankSwitcher::GetGEQIndex(UBYTE position) const
{
    if (!IsGEQActive() || mGEQPage > NUMBER_OF_GEQ_PAGES)
    {
        return INVALID_GEQ_BAND_INDEX;
    }
    const sGEQRange& range = mGEQRanges[mGEQPage - 1];
    const int band = range.mLow + position;
    if ((range.mLow == 0 && range.mHigh == 0) || band > range.mHigh || band >= NUMBER_OF_GEQ_BANDS)
    {
        return INVALID_GEQ_BAND_INDEX;
    }
    return UBYTE(band);
}

void cBankSwitcher::FlipFaderGEQ()
{
    if (mFreezeAssignMode || mSceneSafeAssignMode || mTalkbackAssignMode || !CanShowGEQOnFaders(mSelectedStrip))
    {
        return;
    }
    FlipFaderGEQ2();
}

void cBankSwitcher::FlipFaderGEQ2()
{
    const UBYTE page = UBYTE(mGEQPage + 1);
    if (page > mGEQNumberOfPages)
    {
        CancelFaderGEQ();
    }
    else if (page == 1)
    {
        mGEQPage = page;
        StartGEQFaders();
    }
    else
    {
        mGEQPage = page;
        UpdateGEQFaders();
    }
}

void cBankSwitcher::StartGEQFaders()
{
    if (mGEQPage == 0)
    {
        mGEQPage = 1;
    }
    PublishBool(P_GEQ_ON_FADERS, true);
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        if (GetGEQIndex(position) == INVALID_GEQ_BAND_INDEX)
        {
            DriveFader(position, 0);
        }
    }
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        ShowStrip(GetBlankStrip(), position);
    }
    if (mBank == mGEQKeptBank && mGEQKeptFader < mStrips)
    {
        ShowStrip(mSelectedStrip, mGEQKeptFader);
    }
    UpdateGEQFaders();
}

void cBankSwitcher::UpdateGEQFaders()
{
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        const UBYTE band = GetGEQIndex(position);
        if (band != INVALID_GEQ_BAND_INDEX)
        {
            DriveFader(position, GEQGainToFader(mGEQGains[band]));
            SetSelectButtonState(position, IsGEQFlat(mGEQGains[band]));
        }
    }
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        UpdateGEQFaderDisplay(position);
    }
}

void cBankSwitcher::UpdateGEQFaderDisplay(UBYTE position)
{
    if (mStrips == 0 || position >= mStrips)
    {
        return;
    }
    const UBYTE surfaceStrip = UBYTE(mFirstStrip + position);
    cChannelListener* listener = mListeners[position].get();
    const UBYTE band = GetGEQIndex(position);
    if (band != INVALID_GEQ_BAND_INDEX)
    {
        if (mSwitchLEDDriver)
        {
            mSwitchLEDDriver->SetLCDisplayColour(surfaceStrip, LCD_BACKLIGHT_RED);
        }
        if (mManager && mManager->GetView() == 1)
        {
            listener->WriteGainText(mGEQGains[band]);
        }
        else
        {
            listener->SetText(GEQ_FREQ_LABELS[band]);
        }
        return;
    }
    if (!(mBank == mGEQKeptBank && position == mGEQKeptFader))
    {
        if (mSwitchLEDDriver)
        {
            mSwitchLEDDriver->SetLCDisplayColour(surfaceStrip, LCD_BACKLIGHT_NO_COLOUR);
        }
        listener->SetText("");
    }
}

void cBankSwitcher::ShowGEQGainText(UBYTE position, UWORD gain)
{
    const UBYTE band = GetGEQIndex(position);
    cChannelListener* listener = mListeners[position].get();
    if (mManager && mManager->GetView() == 1)
    {
        listener->WriteGainText(gain);
    }
    else if (mManager && mManager->GetShowGEQValues())
    {
        listener->WriteGainTextWithTimeout(gain, GEQ_FREQ_LABELS[band]);
    }
}

void cBankSwitcher::GEQSurfaceFader(UBYTE position)
{
    const UBYTE band = GetGEQIndex(position);
    if (band == INVALID_GEQ_BAND_INDEX)
    {
        return;
    }
    const UWORD gain = GEQFaderToGain(mFaderPositions[position]);
    mGEQGains[band] = gain;
    PublishUWORD(UWORD(P_GEQ_BAND + band), gain);
    SetSelectButtonState(position, IsGEQFlat(gain));
    ShowGEQGainText(position, gain);
}

void cBankSwitcher::GEQSurfaceSelect(UBYTE position)
{
    const UBYTE band = GetGEQIndex(position);
    if (band == INVALID_GEQ_BAND_INDEX)
    {
        SetSelectButtonState(position, false);
        return;
    }
    mGEQGains[band] = GEQ_FLAT;
    PublishUWORD(UWORD(P_GEQ_BAND + band), GEQ_FLAT);
    DriveFader(position, MCA_FADER_CENTRE);
    SetSelectButtonState(position, true);
    ShowGEQGainText(position, GEQ_FLAT);
}

void cBankSwitcher::ReridOdoGEQFader(cTVNetMessage& message)
{
    const int band = message.mMethod - P_GEQ_BAND;
    if (band < 0 || band >= NUMBER_OF_GEQ_BANDS || !HasParameterData(message, 2, GetName()))
    {
        return;
    }
    const UWORD gain = message.GetDataBufferUWORD(0);
    mGEQGains[band] = gain;
    if (!IsGEQActive() || mGEQPage > NUMBER_OF_GEQ_PAGES)
    {
        return;
    }
    const sGEQRange& range = mGEQRanges[mGEQPage - 1];
    if ((range.mLow == 0 && range.mHigh == 0) || band < range.mLow || band > range.mHigh)
    {
        return;
    }
    const int position = band - range.mLow;
    if (position >= mStrips)
    {
        return;
    }
    UpdateGEQFaderDisplay(UBYTE(position));
    SetSelectButtonState(UBYTE(position), IsGEQFlat(gain));
    DriveFader(UBYTE(position), GEQGainToFader(gain));
}

void cBankSwitcher::CancelFaderGEQ()
{
    if (!IsGEQActive())
    {
        return;
    }
    mGEQPage = 0;
    PublishBool(P_GEQ_ON_FADERS, false);
    SetCurrentLayer(GetCurrentLayer());
    UpdateSurfaceToNewLayer();
    UpdateSelectButtons();
}

void cBankSwitcher::ShowNewGEQ()
{
    mGEQPage = 1;
    if (mBank == mGEQKeptBank && mGEQKeptFader < mStrips)
    {
        ShowStrip(mSelectedStrip, mGEQKeptFader);
    }
    UpdateGEQFaders();
}

void cBankSwitcher::SetRTAMeters(cTVNetMessage& message)
{
    if (!IsGEQActive() || mGEQPage > NUMBER_OF_GEQ_PAGES)
    {
        return;
    }
    const sChannelStripKey key =
        mSelectedStrip ? sChannelStripKey(mSelectedStrip->GetStripType(), mSelectedStrip->GetStripNumber())
                       : sChannelStripKey();
    UWORD position = 0;
    mRTAData.SetFromCombinedMessage(message, position, mRTAFlags, key, mManager ? mManager->GetPAFLNumber() : 0);
    const sGEQRange& range = mGEQRanges[mGEQPage - 1];
    if (range.mLow == 0 && range.mHigh == 0)
    {
        return;
    }
    for (int band = range.mLow; band <= range.mHigh && band < NUMBER_OF_GEQ_BANDS; ++band)
    {
        const int strip = band - range.mLow;
        if (strip >= mStrips)
        {
            break;
        }
        UpdateMeter(UBYTE(strip), mRTAData.GetRTADataForGEQBand(UBYTE(band)),
                    mRTAData.GetRTAMaxDataForGEQBand(UBYTE(band)));
        if (mSwitchLEDDriver)
        {
            const bool peak = mManager && mManager->GetShowRTAPeak() && band == mRTAData.GetPeakGEQBand();
            mSwitchLEDDriver->SetChannelPeakLED(UBYTE(mFirstStrip + strip), peak);
        }
    }
}

// Links.

void cBankSwitcher::CreateAssignments()
{
    const char* self = GetName();
    const int bankNumber = mBank + 1;
    char name[sParameterLinkingCommand::PATH_SIZE];
    if (mStrips > 0)
    {
        std::snprintf(name, sizeof(name), "Control Surface Fader Bank %02d Radio Switch Manager", bankNumber);
        Link(name, 0x1000, self, P_CURRENT_LAYER, true, true);
        Link(name, 0x1002, self, P_GEQ_ON_FADERS, true, true);
        Link(name, 0x1003, self, P_PASS_THROUGH, true, false);
        for (UBYTE layer = 0; layer < mLayers; ++layer)
        {
            std::snprintf(name, sizeof(name), "Control Surface Fader Bank %02d Layer %02d Peak LED", bankNumber,
                          layer + 1);
            Link(self, UWORD(P_LAYER_PEAK_LED + layer), name, CONTROL_VALUE, false, false);
        }
    }
    Link("Control Surface Left Assign Switch", CONTROL_VALUE, self, P_LEFT_ASSIGN, false, true);
    Link("Control Surface Left Pre Post Switch", CONTROL_VALUE, self, P_LEFT_PRE_POST, false, true);
    Link("Control Surface Middle Assign Switch", CONTROL_VALUE, self, P_MIDDLE_ASSIGN, false, true);
    Link("Control Surface Middle Pre Post Switch", CONTROL_VALUE, self, P_MIDDLE_PRE_POST, false, true);
    Link(SWITCH_MANAGER_NAME, 0x1002, self, P_COPY, false, true);
    Link(SWITCH_MANAGER_NAME, 0x1003, self, P_PASTE, false, true);
    Link(SWITCH_MANAGER_NAME, 0x1004, self, P_RESET, false, true);
    Link("Control Surface Talk Assign-Level Switch", CONTROL_VALUE, self, P_TALK_ASSIGN, false, true);
    Link(SWITCH_MANAGER_NAME, 0x1006, self, P_FREEZE_IN_LAYERS, false, true);
    Link(SWITCH_MANAGER_NAME, 0x1005, self, P_SAFES, false, true);
    char mapper[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(mapper, sizeof(mapper), "%s%s", GetRackUnitPrefix(), CHANNEL_MAPPER_NAME);
    Link(self, P_RESET_TALKBACK, mapper, CHANNEL_MAPPER_RESET_TALKBACK, false, false);

    for (UBYTE position = 0; position < mStrips; ++position)
    {
        QueuePositionLinks(position);
    }

    Link("Metering Repeater", METERING_REPEATER_RTA, self, P_RTA_METERS, false, false);
    for (UWORD k = 0; k < NUMBER_OF_FX_FLAGS; ++k)
    {
        Link(mapper, UWORD(CHANNEL_MAPPER_FX_RETURN_SHORT + k), self, UWORD(P_FX_RETURN_SHORT + k), false, true);
    }
    for (UWORD k = 0; k < NUMBER_OF_FX_FLAGS; ++k)
    {
        Link(mapper, UWORD(CHANNEL_MAPPER_FX_SEND_SHORT + k), self, UWORD(P_FX_SEND_SHORT + k), false, true);
    }
    Link("Surface RTA Control", RTA_CONTROL_FLAG_1, self, P_RTA_FLAG_1, false, true);
    Link("Surface RTA Control", RTA_CONTROL_FLAG_2, self, P_RTA_FLAG_2, false, true);
}

void cBankSwitcher::QueuePositionLinks(UBYTE position)
{
    const char* self = GetName();
    const int strip = mFirstStrip + position + 1;
    char name[sParameterLinkingCommand::PATH_SIZE];
    char rotary[sParameterLinkingCommand::PATH_SIZE];
    char child[sParameterLinkingCommand::PATH_SIZE];
    auto control = [&](const char* format)
    {
        std::snprintf(name, sizeof(name), format, strip);
        return name;
    };
    auto rotaryChild = [&](int number)
    {
        std::snprintf(rotary, sizeof(rotary), "Control Surface Channel Rotary %02d", strip);
        std::snprintf(child, sizeof(child), "%s - Child %02d", rotary, number);
        return child;
    };
    Link(self, UWORD(P_FADER + position), control("Control Surface Motor Fader %02d"), CONTROL_VALUE, true, true);
    Link(self, UWORD(P_MUTE + position), control("Control Surface Channel %02d Mute Switch"), CONTROL_VALUE, true,
         true);
    Link(self, UWORD(P_DCA_MUTE + position), control("Control Surface Channel %02d DCA Mute LED"), CONTROL_VALUE, false,
         true);
    Link(self, UWORD(P_GAIN_ROTARY_RANGE + position), rotaryChild(1), CONTROL_RANGE, false, true);
    Link(self, UWORD(P_GAIN_ROTARY + position), rotaryChild(1), CONTROL_VALUE, true, true);
    Link(self, UWORD(P_PAN_ROTARY_RANGE + position), rotaryChild(2), CONTROL_RANGE, false, true);
    Link(self, UWORD(P_PAN_ROTARY + position), rotaryChild(2), CONTROL_VALUE, true, true);
    for (int k = 0; k < NUMBER_OF_CUSTOM_ROTARIES; ++k)
    {
        Link(self, UWORD(P_CUSTOM_ROTARY_RANGE + STRIP_BLOCK * k + position), rotaryChild(3 + k), CONTROL_RANGE, false,
             true);
    }
    for (int k = 0; k < NUMBER_OF_CUSTOM_ROTARIES; ++k)
    {
        Link(self, UWORD(P_CUSTOM_ROTARY + STRIP_BLOCK * k + position), rotaryChild(3 + k), CONTROL_VALUE, true, true);
    }
    Link(self, UWORD(P_SOR_ROTARY_RANGE + position), rotaryChild(7), CONTROL_RANGE, false, true);
    Link(self, UWORD(P_SOR_ROTARY + position), rotaryChild(7), CONTROL_VALUE, true, true);
    Link(self, UWORD(P_METER + position), control("Control Surface Channel Meter %02d"), 0x1001, false, false);
    Link(self, UWORD(P_GATE_ACTIVE + position), control("Control Surface Channel %02d Gate Active"), CONTROL_VALUE,
         false, false);
    Link(self, UWORD(P_GR_METER + position), control("Control Surface GR Meter %02d"), CONTROL_VALUE, false, false);
    Link(self, UWORD(P_PAFL + position), control("Control Surface Channel %02d PAFL Switch"), CONTROL_VALUE, true,
         true);
    Link(self, UWORD(P_SELECT + position), control("Control Surface Channel %02d Select Switch"), CONTROL_VALUE, true,
         true);
    Link(self, UWORD(P_MIX + position), control("Control Surface Channel %02d Mix Switch"), CONTROL_VALUE, true, true);
    Link(self, UWORD(P_MIX + position), control("Control Surface Channel %02d Mix Switch LED"), CONTROL_VALUE, false,
         true);
    Link(self, UWORD(P_MIX_LED + position), control("Control Surface Channel %02d Mix Switch LED"), CONTROL_VALUE,
         false, false);
    Link(self, UWORD(P_ROTARY_COLOUR + position), control("Control Surface Channel %02d Rotary LED"), CONTROL_VALUE,
         false, true);
}

void cBankSwitcher::CreateGEQAssignments()
{
    for (int band = 0; band < NUMBER_OF_GEQ_BANDS; ++band)
    {
        bool onPage = false;
        for (int page = 0; page < mGEQNumberOfPages && page < NUMBER_OF_GEQ_PAGES && !onPage; ++page)
        {
            const sGEQRange& range = mGEQRanges[page];
            onPage = !(range.mLow == 0 && range.mHigh == 0) && band >= range.mLow && band <= range.mHigh;
        }
        if (onPage)
        {
            Link(CHANNEL_SELECTOR_LITE_NAME, UWORD(CHANNEL_SELECTOR_GEQ_BAND + band), GetName(),
                 UWORD(P_GEQ_BAND + band), true, false);
        }
    }
}

// Status and scenes.

void cBankSwitcher::GetStatus(cTVNetMessage& request)
{
    const int records = mLayers * mStrips;
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, UWORD(2 + 2 * records));
    mReplyMessage.SetDataBufferUBYTE(BANK_SWITCHER_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(mStrips, 1);
    for (int index = 0; index < records; ++index)
    {
        const sStripConfig config = GetRecord(index);
        mReplyMessage.SetDataBufferUBYTE(UBYTE(config.mStripType), 2 + 2 * index);
        mReplyMessage.SetDataBufferUBYTE(config.mStripNumber, 3 + 2 * index);
    }
    SyscallSendMessage(mReplyMessage);
}

void cBankSwitcher::SetStatus(cTVNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Bank switcher status of %d bytes refused", message.GetLength());
        return;
    }
    if (message.GetDataBufferUBYTE(0) != BANK_SWITCHER_VERSION)
    {
        TRACE_ERROR("Bank switcher versions mismatch");
        return;
    }
    const UBYTE sentStrips = message.GetDataBufferUBYTE(1);
    if (sentStrips > MAX_STRIPS || message.GetLength() < 2 + 2 * mLayers * sentStrips)
    {
        TRACE_ERROR("Bank switcher status of %d strips in %d bytes refused", sentStrips, message.GetLength());
        return;
    }
    ApplyStatusRecords(message, sentStrips);
    for (UBYTE position = 0; position < mStrips; ++position)
    {
        PublishBool(UWORD(P_FROZEN + position), false);
    }
    mChangedSinceTracking = true;
}

// A status from a bank of another size keeps each record on its own layer and
// strip; strips the sender lacks are emptied.
void cBankSwitcher::ApplyStatusRecords(const cTVNetMessage& message, UBYTE sentStrips)
{
    bool changed = false;
    for (UBYTE layer = 0; layer < mLayers; ++layer)
    {
        for (UBYTE position = 0; position < mStrips; ++position)
        {
            sStripConfig config;
            if (position < sentStrips)
            {
                const int offset = 2 + 2 * (layer * sentStrips + position);
                UBYTE type = message.GetDataBufferUBYTE(offset);
                // Mains were once sent as type 9.
                if (type == 9)
                {
                    type = MAIN_CHANNEL;
                }
                config = sStripConfig(eChannelStripType(type), message.GetDataBufferUBYTE(offset + 1));
            }
            const int index = RecordIndex(layer, position);
            if (GetRecord(index) != config)
            {
                SetRecord(index, config);
                changed = true;
            }
        }
    }
    if (!changed)
    {
        return;
    }
    ReloadStrips();
    InformOtherObjectsOfChannelStripSettings();
    InformOtherObjectsOfVisibleChannelStripSettings();
}

void cBankSwitcher::SetTrackingChanges(cTVNetMessage& message)
{
    mTrackingChanges = message.GetLength() > 0 && message.GetDataBufferUBYTE(0) != 0;
    mChangedSinceTracking = false;
}

void cBankSwitcher::UpdateCurrentStore(cTVNetMessage& request)
{
    if (mTrackingChanges && !mChangedSinceTracking)
    {
        SendEmptyReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    GetStatus(request);
}

// Incoming messages.

void cBankSwitcher::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallSafe)
        {
            SetStatus(message);
        }
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    case P_CHANNEL_STRIP_SETTINGS:
        SetChannelStripSettings(message);
        return;
    case P_IGNORED:
    case P_GEQ_ON_FADERS:
        return;
    case P_CURRENT_LAYER:
        LayerMessage(message);
        return;
    case P_PASS_THROUGH:
        InformOtherObjects(message);
        return;
    case P_RTA_METERS:
        SetRTAMeters(message);
        return;
    case P_RTA_FLAG_1:
    case P_RTA_FLAG_2:
        if (HasParameterData(message, 1, GetName()))
        {
            mRTAFlags[method - P_RTA_FLAG_1] = UBYTEToBool(message.GetDataBufferUBYTE(0));
        }
        return;
    case P_VISIBLE_SETTINGS:
        TRACE_ERROR("Channel Strip Settings with Freeze is read only");
        return;
    case P_SPILL_ACTIVE:
    case P_SPILL_CONFIG:
        TRACE_ERROR("This should not be set externally");
        return;
    default:
        break;
    }
    if (method >= P_LEFT_ASSIGN && method <= P_SAFES)
    {
        if (!HasParameterData(message, 1, GetName()))
        {
            return;
        }
        const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
        switch (method)
        {
        case P_LEFT_ASSIGN:
            mLeftAssign = on;
            mAssignMode = mLeftAssign || mMiddleAssign;
            break;
        case P_MIDDLE_ASSIGN:
            mMiddleAssign = on;
            mAssignMode = mLeftAssign || mMiddleAssign;
            break;
        case P_LEFT_PRE_POST:
        case P_MIDDLE_PRE_POST:
            (method == P_LEFT_PRE_POST ? mLeftPrePost : mMiddlePrePost) = on;
            mPrePostMode = mLeftPrePost || mMiddlePrePost;
            PrepostButton();
            break;
        case P_TALK_ASSIGN:
            TalkbackAssign(on);
            break;
        case P_COPY:
            mCopyMode = on;
            break;
        case P_PASTE:
            mPasteMode = on;
            break;
        case P_RESET:
            mResetMode = on;
            break;
        case P_FREEZE_IN_LAYERS:
            FreezeAssignMessage(on);
            break;
        default:
            SceneSafeAssignMessage(on);
            break;
        }
        return;
    }
    if (method >= P_GEQ_BAND && method < P_GEQ_BAND + NUMBER_OF_GEQ_BANDS)
    {
        ReridOdoGEQFader(message);
        return;
    }
    if (method >= P_FX_RETURN_SHORT && method < P_FX_SEND_SHORT + NUMBER_OF_FX_FLAGS)
    {
        if (HasParameterData(message, 1, GetName()))
        {
            SetFXShortFlag(UWORD(method - P_FX_RETURN_SHORT), UBYTEToBool(message.GetDataBufferUBYTE(0)));
        }
        return;
    }
    if (method >= P_LAYER_PEAK_LED && method < P_LAYER_PEAK_LED + NUMBER_OF_LAYERS)
    {
        return;
    }
    if (!HandleStripControl(message))
    {
        cNetObject::EntrypointMessage(message);
    }
}

// The per-position controls; false for anything else.
bool cBankSwitcher::HandleStripControl(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    struct sBlock
    {
        UWORD mBase;
        int mBytes;
    };
    static const sBlock BLOCKS[] = {
        {P_FADER, 2},
        {P_MUTE, 1},
        {P_GAIN_ROTARY, 2},
        {P_PAN_ROTARY, 2},
        {P_CUSTOM_ROTARY, 2},
        {P_CUSTOM_ROTARY + STRIP_BLOCK, 2},
        {P_CUSTOM_ROTARY + 2 * STRIP_BLOCK, 2},
        {P_CUSTOM_ROTARY + 3 * STRIP_BLOCK, 2},
        {P_SOR_ROTARY, 2},
        {P_PAFL, 1},
        {P_SELECT, 1},
        {P_MIX, 1},
        {P_PRE_POST_BUTTON, 1},
        {P_MIX_ASSIGN_BUTTON, 1},
        {P_SCENE_SAFE, 1},
        {P_FROZEN, 1},
    };
    for (const sBlock& block : BLOCKS)
    {
        if (method < block.mBase || method >= block.mBase + STRIP_BLOCK)
        {
            continue;
        }
        const int position = method - block.mBase;
        if (position >= mStrips)
        {
            // Positions the bank lacks are not ours to act on.
            return false;
        }
        if (!HasParameterData(message, block.mBytes, GetName()))
        {
            return true;
        }
        const UBYTE p = UBYTE(position);
        cChannelListener* listener = mListeners[p].get();
        const UWORD word = block.mBytes == 2 ? message.GetDataBufferUWORD(0) : 0;
        const UBYTE byte = message.GetDataBufferUBYTE(0);
        switch (block.mBase)
        {
        case P_FADER:
            SurfaceFader(p, word);
            break;
        case P_MUTE:
            listener->SurfaceMute(UBYTEToBool(byte));
            break;
        case P_GAIN_ROTARY:
            listener->SurfaceGainRotary(word);
            break;
        case P_PAN_ROTARY:
            listener->SurfacePanRotary(word);
            InformOtherObjects(message);
            break;
        case P_SOR_ROTARY:
            listener->SurfaceSORRotary(word);
            break;
        case P_PAFL:
            SurfacePAFL(p, UBYTEToBool(byte));
            break;
        case P_SELECT:
            SurfaceSelect(p, message);
            break;
        case P_MIX:
            SurfaceMix(p, message);
            break;
        case P_PRE_POST_BUTTON:
            if (byte != 0)
            {
                if (HasPermission(USER_PERMISSION_CHANNEL_ROUTING))
                {
                    PrepostSelectButton(p);
                }
                else
                {
                    PermissionBlocked();
                }
            }
            break;
        case P_MIX_ASSIGN_BUTTON:
            if (byte != 0)
            {
                if (HasPermission(USER_PERMISSION_CHANNEL_ROUTING))
                {
                    MixAssignButton(p);
                }
                else
                {
                    PermissionBlocked();
                }
            }
            break;
        case P_SCENE_SAFE:
            listener->SurfaceSceneSafe(UBYTEToBool(byte));
            break;
        case P_FROZEN:
            SetFreezeStrip(p, UBYTEToBool(byte));
            break;
        default:
            listener->SurfaceCustomRotaryValue(eCustomRotaryId((block.mBase - P_CUSTOM_ROTARY) / STRIP_BLOCK), word);
            break;
        }
        return true;
    }
    return false;
}

// Answers to a new subscriber.

void cBankSwitcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    cTVNetMessage& reply = mReplyMessage;
    // Every answer goes to the one new subscriber, whatever packed it.
    auto send = [&]()
    {
        reply.mConnectionId = connectionId;
        reply.mDestination = handle;
        reply.mMethod = method;
        SyscallSendMessage(reply);
    };
    auto sendUBYTE = [&](UBYTE value)
    {
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(value, 0);
        send();
    };
    switch (sourceMethod)
    {
    case P_CHANNEL_STRIP_SETTINGS:
        if (!mStripConfigs)
        {
            TRACE_ERROR("Cannot get channel strip settings yet!");
            return;
        }
        {
            const int records = mLayers * mStrips;
            PrepareSyncReply(reply, connectionId, handle, method, UWORD(2 * records));
            for (int index = 0; index < records; ++index)
            {
                const sStripConfig config = GetRecord(index);
                reply.SetDataBufferUBYTE(UBYTE(config.mStripType), 2 * index);
                reply.SetDataBufferUBYTE(config.mStripNumber, 2 * index + 1);
            }
            send();
        }
        return;
    case P_CURRENT_LAYER:
        sendUBYTE(GetCurrentLayer());
        return;
    case P_GEQ_ON_FADERS:
        sendUBYTE(IsGEQActive() ? 1 : 0);
        return;
    case P_VISIBLE_SETTINGS:
        if (PackVisibleChannelStripSettingsMessage(reply))
        {
            send();
        }
        return;
    case P_SPILL_ACTIVE:
        sendUBYTE(IsSpilled() ? 1 : 0);
        return;
    case P_SPILL_CONFIG:
        PackChannelStripSpillSettings(reply);
        send();
        return;
    default:
        break;
    }
    if (sourceMethod >= P_ROTARY_TYPE && sourceMethod < P_SPILL_ACTIVE)
    {
        if (mStrips > MAX_STRIPS)
        {
            TRACE_ERROR("Assumption violated");
        }
        const int position = sourceMethod - P_ROTARY_TYPE;
        const cChannelStripControl* strip = position < mStrips ? GetStrip(GetCurrentLayer(), UBYTE(position)) : nullptr;
        sendUBYTE(strip ? UBYTE(strip->GetRotaryType()) : 0);
        return;
    }
    const int offset = sourceMethod - P_FADER;
    const int block = offset / STRIP_BLOCK;
    const int position = offset % STRIP_BLOCK;
    if (offset >= 0 && sourceMethod < P_GEQ_BAND && position < mStrips)
    {
        PrepareSyncReply(reply, connectionId, handle, method, 0);
        if (AnswerStripParameter(UWORD(P_FADER + block * STRIP_BLOCK), UBYTE(position), reply))
        {
            send();
            return;
        }
    }
    const int late = sourceMethod - P_DCA_MUTE;
    if (late >= 0 && sourceMethod < P_LAYER_PEAK_LED && late % STRIP_BLOCK < mStrips)
    {
        PrepareSyncReply(reply, connectionId, handle, method, 0);
        if (AnswerStripParameter(UWORD(P_DCA_MUTE + (late / STRIP_BLOCK) * STRIP_BLOCK), UBYTE(late % STRIP_BLOCK),
                                 reply))
        {
            send();
            return;
        }
    }
    const int tail = sourceMethod - P_PEAKING;
    if (tail >= 0 && sourceMethod < P_VISIBLE_SETTINGS && tail % STRIP_BLOCK < mStrips)
    {
        PrepareSyncReply(reply, connectionId, handle, method, 0);
        if (AnswerStripParameter(UWORD(P_PEAKING + (tail / STRIP_BLOCK) * STRIP_BLOCK), UBYTE(tail % STRIP_BLOCK),
                                 reply))
        {
            send();
            return;
        }
    }
    TRACE_ERROR("Method undefined at this level - SourceMethod = 0x%X", sourceMethod);
}

// Fills the reply with the position's value of the block; false for a block
// without a current value.
bool cBankSwitcher::AnswerStripParameter(UWORD base, UBYTE position, cTVNetMessage& reply)
{
    const cChannelListener* listener = mListeners[position].get();
    const cChannelStripControl* shown = mShownStrips[position];
    auto byte = [&](bool value)
    {
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(value ? 1 : 0, 0);
    };
    auto word = [&](UWORD value)
    {
        reply.SetLength(2);
        reply.SetDataBufferUWORD(value, 0);
    };
    auto range = [&](UWORD lower, UWORD upper, UBYTE last)
    {
        reply.SetLength(5);
        reply.SetDataBufferUWORD(lower, 0);
        reply.SetDataBufferUWORD(upper, 2);
        reply.SetDataBufferUBYTE(last, 4);
    };
    auto text = [&](const std::string& value)
    {
        reply.SetLength(UWORD(value.size() + 1));
        reply.SetDataBufferString(value.c_str(), 0);
    };
    if (base >= P_CUSTOM_ROTARY && base < P_SOR_ROTARY)
    {
        word(listener->GetCustomRotaryValue(eCustomRotaryId((base - P_CUSTOM_ROTARY) / STRIP_BLOCK)));
        return true;
    }
    if (base >= P_CUSTOM_ROTARY_RANGE && base < P_SOR_ROTARY_RANGE)
    {
        const eCustomRotaryId id = eCustomRotaryId((base - P_CUSTOM_ROTARY_RANGE) / STRIP_BLOCK);
        range(listener->GetCustomRotaryRangeLower(id), listener->GetCustomRotaryRangeUpper(id),
              listener->GetCustomRotaryRangeLevelType(id) ? 1 : 0);
        return true;
    }
    switch (base)
    {
    case P_FADER:
        word(mFaderPositions[position]);
        return true;
    case P_MUTE:
        byte(shown && shown->IsMuted());
        return true;
    case P_PAFL:
        byte(shown && shown->GetPAFL());
        return true;
    case P_MIX:
        byte(shown && shown->GetMixOn());
        return true;
    case P_DCA_MUTE:
        byte(shown && shown->IsMutedByDCA());
        return true;
    case P_GAIN_ROTARY:
        word(listener->GetGainRotaryValue());
        return true;
    case P_PAN_ROTARY:
        word(listener->GetPanRotaryValue());
        return true;
    case P_SOR_ROTARY:
        word(listener->GetSORRotaryValue());
        return true;
    case P_GAIN_ROTARY_RANGE:
        range(listener->GetGainRotaryLower(), listener->GetGainRotaryUpper(), 0);
        return true;
    case P_PAN_ROTARY_RANGE:
        range(listener->GetPanRotaryLower(), listener->GetPanRotaryUpper(), 0);
        return true;
    case P_SOR_ROTARY_RANGE:
        range(SOR_RANGE_LOWER, SOR_RANGE_UPPER, 1);
        return true;
    case P_SELECT:
        byte(mSelectLEDs[position]);
        return true;
    case P_PRE_ICON:
        byte(listener->GetPreIconShowing());
        return true;
    case P_PRE_POST_MODE:
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(UBYTE(listener->GetPrePostMode()), 0);
        return true;
    case P_MIX_ASSIGN_ICON:
        byte(listener->GetMixAssignIconShowing());
        return true;
    case P_MIX_ASSIGN_MODE:
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(UBYTE(listener->GetMixAssignMode()), 0);
        return true;
    case P_IN_DCA_GROUP:
        byte(listener->GetInDCAGroup());
        return true;
    case P_SCENE_SAFE:
        byte(listener->GetSafe());
        return true;
    case P_FROZEN:
        byte(mFreezeLayers[position] != NOT_FROZEN);
        return true;
    case P_STRIP_TEXT:
        text(listener->GetDisplayText());
        return true;
    case P_TOP_TEXT:
        text(listener->GetTop1Text());
        return true;
    case P_COLOUR:
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(UBYTE(listener->GetColour()), 0);
        return true;
    case P_ROTARY_COLOUR:
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(UBYTE(listener->GetRotaryColour()), 0);
        return true;
    case P_PEAKING:
        byte(listener->GetPeaking());
        return true;
    case P_LOWER_DISPLAY:
        reply.SetLength(1);
        reply.SetDataBufferUBYTE(UBYTE(listener->GetLowerDisplayType()), 0);
        return true;
    default:
        return false;
    }
}
