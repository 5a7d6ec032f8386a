#include "ReridOdo/Core/ChannelSelector.h"

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ChannelMapperBase.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/PortBPlusAESOptionCard.h"
#include "QZTCommon/PortBPlusManager.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace
{
enum eForm : UBYTE
{
    F_NONE,
    F_UBYTE,
    F_UWORD,
    F_PAIR,
    F_KEY
};

// What a surface write of a row does (the engine side is the same for all).
enum eRule : UBYTE
{
    R_REFUSED,
    R_NO_EFFECT,
    R_ENGINE_ONLY,
    R_S_INPUT,
    R_S,
    R_S_MIX,
    R_PEQ_S,
    R_PEQ_TYPE,
    R_PEQ_BAND,
    R_BAND_12,
    R_GEQ_GAIN,
    R_PREAMP_GAIN,
    R_PREAMP_MEMBER,
    R_SRC_BYPASS,
    R_PREAMP_PLAIN,
    R_SELECT,
    R_PAFL_NUMBER,
    R_PAFL_CLEAR
};

struct sRow
{
    UWORD mBase[3];
    UBYTE mStride[3];
    UBYTE mForm;
    UBYTE mRule;
};

constexpr int ROWS = cChannelSelector::NUMBER_OF_SURFACE_PARAMETERS;
constexpr int COUNT[3] = {128, 16, 64};
constexpr UWORD INPUT_GAIN = 1243;
constexpr UWORD MIX_GAIN = 25931;
constexpr UWORD GRAPH_DATA_ROW = 148;
constexpr UWORD GRAPH_REDRAW_ROW = 149;
constexpr const char* DCA_LEVELS_AND_MUTES = "%sDCA Levels and Mutes";
constexpr UWORD DCA_PAFL_CLEAR = 724;

UBYTE BandForm(int attribute)
{
    return attribute == 3 ? F_PAIR : attribute == 4 ? F_UBYTE : F_UWORD;
}

std::array<sRow, ROWS> MakeRows()
{
    std::array<sRow, ROWS> rows{};
    auto set = [&rows](int k, UWORD input, UWORD fx, UWORD mix, UBYTE form, UBYTE rule) {
        rows[k] = {{input, fx, mix}, {1, 1, 1}, form, rule};
    };
    set(0, 219, 0, 0, F_UBYTE, R_S_INPUT);
    set(1, 347, 0, 0, F_UWORD, R_S_INPUT);
    set(2, 475, 0, 0, F_UBYTE, R_S_INPUT);
    set(3, 603, 0, 0, F_UWORD, R_S_INPUT);
    set(4, 731, 0, 0, F_UBYTE, R_S_INPUT);
    set(5, 859, 0, 0, F_UBYTE, R_S_INPUT);
    set(6, 987, 0, 0, F_UWORD, R_S_INPUT);
    set(7, 1115, 0, 0, F_UBYTE, R_S_INPUT);
    set(8, INPUT_GAIN, 0, MIX_GAIN, F_UWORD, R_PREAMP_GAIN);
    set(9, 1499, 0, 26059, F_UWORD, R_S);
    set(10, 1371, 0, 25995, F_UBYTE, R_PREAMP_MEMBER);
    set(11, 1755, 0, 26187, F_UBYTE, R_PREAMP_MEMBER);
    set(12, 1627, 0, 26123, F_UBYTE, R_PREAMP_PLAIN);
    set(13, 0, 0, 0, F_UBYTE, R_NO_EFFECT);
    set(14, 1883, 0, 26251, F_UBYTE, R_SRC_BYPASS);
    const UBYTE preampModelForms[11] = {F_UBYTE, F_UBYTE, F_UBYTE, F_UWORD, F_UBYTE, F_UBYTE,
                                        F_UWORD, F_UWORD, F_UWORD, F_UWORD, F_UWORD};
    for (int k = 15; k <= 25; ++k)
    {
        set(k, UWORD(2011 + 128 * (k - 15)), 0, 0, preampModelForms[k - 15], R_S_INPUT);
    }
    set(26, 3419, 0, 26315, F_UBYTE, R_PREAMP_PLAIN);
    const UBYTE sideChainForms[4] = {F_UWORD, F_UWORD, F_UBYTE, F_UBYTE};
    for (int k = 27; k <= 30; ++k)
    {
        set(k, UWORD(3547 + 128 * (k - 27)), 0, 0, sideChainForms[k - 27], R_S_INPUT);
    }
    // The gate's type listen only flows from the engine to the surface.
    set(31, 4059, 0, 0, F_UBYTE, R_ENGINE_ONLY);
    const UWORD gateBases[8] = {4187, 4315, 4443, 4699, 4827, 4955, 5083, 5211};
    for (int k = 32; k <= 39; ++k)
    {
        set(k, gateBases[k - 32], 0, 0, k == 32 ? F_UBYTE : F_UWORD, R_S_INPUT);
    }
    set(40, 4571, 0, 0, F_UBYTE, R_S_INPUT);
    set(41, 5339, 0, 0, F_UBYTE, R_S_INPUT);
    set(42, 5467, 0, 0, F_UBYTE, R_S_INPUT);
    set(43, 5595, 0, 0, F_UWORD, R_S_INPUT);
    set(44, 5723, 0, 0, F_UBYTE, R_S_INPUT);
    set(45, 5851, 0, 0, F_KEY, R_S_INPUT);
    set(46, 5979, 0, 26379, F_UBYTE, R_REFUSED);
    set(47, 6107, 0, 26443, F_UBYTE, R_S);
    set(48, 6235, 0, 26507, F_UBYTE, R_S);
    set(49, 6363, 0, 26379, F_UBYTE, R_REFUSED);
    set(50, 6491, 0, 26443, F_UBYTE, R_S);
    set(51, 6619, 0, 26507, F_UBYTE, R_S);
    for (int k = 52; k <= 71; ++k)
    {
        const int attribute = (k - 52) % 5;
        const UWORD offset = UWORD(k - 52);
        rows[k] = {{UWORD(6747 + offset), UWORD(9435 + offset), UWORD(9771 + offset)},
                   {20, 20, 20},
                   BandForm(attribute),
                   UBYTE(attribute == 3 ? R_REFUSED : R_PEQ_BAND)};
    }
    set(72, 9307, 9755, 11051, F_UBYTE, R_PEQ_S);
    set(73, 11115, 11371, 11403, F_UBYTE, R_PEQ_TYPE);
    set(74, 11243, 11387, 11467, F_UBYTE, R_PEQ_TYPE);
    const UBYTE compressorForms[43] = {F_UWORD, F_UWORD, F_UBYTE, F_UBYTE, F_UWORD, F_UWORD, F_UBYTE, F_UBYTE, F_UWORD,
                                       F_UWORD, F_UBYTE, F_UWORD, F_PAIR,  F_UWORD, F_UBYTE, F_UBYTE, F_UBYTE, F_UBYTE,
                                       F_UBYTE, F_UBYTE, F_UWORD, F_UWORD, F_UBYTE, F_UWORD, F_UWORD, F_UBYTE, F_UWORD,
                                       F_UWORD, F_UBYTE, F_UWORD, F_UWORD, F_UWORD, F_UBYTE, F_UWORD, F_UWORD, F_UWORD,
                                       F_UWORD, F_UWORD, F_UWORD, F_UBYTE, F_UWORD, F_UWORD, F_KEY};
    for (int j = 0; j < 43; ++j)
    {
        set(75 + j, UWORD(11531 + 128 * j), 0, UWORD(17035 + 64 * j), compressorForms[j], j == 12 ? R_REFUSED : R_S);
    }
    for (int k = 118; k <= 145; ++k)
    {
        rows[k] = {{0, 0, UWORD(19787 + k - 118)}, {1, 1, 28}, F_UWORD, R_GEQ_GAIN};
    }
    set(146, 0, 0, 21579, F_UBYTE, R_S_MIX);
    set(147, 0, 0, 21643, F_UBYTE, R_S_MIX);
    set(GRAPH_DATA_ROW, 0, 0, 21707, F_NONE, R_REFUSED);
    set(GRAPH_REDRAW_ROW, 0, 0, 21771, F_UBYTE, R_REFUSED);
    for (int k = 150; k <= 209; ++k)
    {
        const int attribute = (k - 150) / 12;
        const int band = (k - 150) % 12;
        rows[k] = {{0, 0, UWORD(21835 + 5 * band + attribute)},
                   {1, 1, 60},
                   BandForm(attribute),
                   UBYTE(attribute == 3 ? R_REFUSED : R_BAND_12)};
    }
    for (int k = 210; k <= 213; ++k)
    {
        set(k, 0, 0, UWORD(25675 + 64 * (k - 210)), F_UBYTE, R_S_MIX);
    }
    set(214, 0, 0, 0, F_NONE, R_SELECT);
    set(215, 0, 0, 0, F_NONE, R_REFUSED);
    set(216, 0, 0, 0, F_NONE, R_REFUSED);
    set(217, 0, 0, 0, F_UBYTE, R_PAFL_NUMBER);
    set(218, 0, 0, 0, F_UBYTE, R_PAFL_CLEAR);
    return rows;
}

const sRow& Row(UWORD row)
{
    static const std::array<sRow, ROWS> rows = MakeRows();
    return rows[row];
}

// Which row, channel and channel type each per-channel parameter belongs to;
// where two rows name one parameter, the lower row.
struct sOwner
{
    UBYTE mRow;
    UBYTE mChannel;
    UBYTE mType;
    UBYTE mSet;
};

std::vector<sOwner> MakeOwners()
{
    std::vector<sOwner> owners(cChannelSelector::NUMBER_OF_PER_CHANNEL, sOwner{0, 0, 0, 0});
    for (int k = 0; k < cChannelSelector::SELECT_SWITCH; ++k)
    {
        for (int type = 0; type < 3; ++type)
        {
            const sRow& row = Row(UWORD(k));
            if (!row.mBase[type])
            {
                continue;
            }
            for (int channel = 0; channel < COUNT[type]; ++channel)
            {
                sOwner& owner =
                    owners[row.mBase[type] + row.mStride[type] * channel - cChannelSelector::FIRST_PER_CHANNEL];
                if (!owner.mSet)
                {
                    owner = {UBYTE(k), UBYTE(channel), UBYTE(type), 1};
                }
            }
        }
    }
    return owners;
}

const sOwner& Owner(UWORD parameter)
{
    static const std::vector<sOwner> owners = MakeOwners();
    return owners[parameter - cChannelSelector::FIRST_PER_CHANNEL];
}

int FormLength(UBYTE form)
{
    switch (form)
    {
    case F_UBYTE:
        return 1;
    case F_UWORD:
    case F_KEY:
        return 2;
    case F_PAIR:
        return 4;
    default:
        return 0;
    }
}

// The initial stored value of a per-channel parameter that does not start at 0.
ULONG InitialValue(UWORD parameter)
{
    const int index = parameter;
    auto in = [index](int first, int count) { return index >= first && index < first + count; };
    if (in(3803, 128) || in(11787, 128) || in(17163, 64))
    {
        return 3;
    }
    if (in(3931, 128) || in(11915, 128) || in(17227, 64))
    {
        return 4;
    }
    if (in(13067, 128) || in(17803, 64))
    {
        return (ULONG(0x6E00) << 16) | 0x9200;
    }
    static const ULONG RANGES[4] = {(ULONG(10699) << 16) | 26007, (ULONG(14420) << 16) | 36707,
                                    (ULONG(32098) << 16) | 54709, (ULONG(41314) << 16) | 56622};
    for (const auto& block : {std::pair<int, int>{6747, 128}, {9435, 16}, {9771, 64}})
    {
        if (in(block.first, 20 * block.second) && (index - block.first) % 5 == 3)
        {
            return RANGES[((index - block.first) % 20) / 5];
        }
    }
    if (in(21835, 60 * 64) && (index - 21835) % 5 == 3)
    {
        return (ULONG(10699) << 16) | 56622;
    }
    return 0;
}
} // namespace

cChannelSelector::cChannelSelector(const char* name, const char* prefix, const sMixerConfigurationSettings& mixerConfig,
                                   const sIPStereoConfigurationData& inputConfig, const cChannelMapperBase* mapper,
                                   const cPreAmpOptionManager* preAmpOptionManager, cQSnakeStatusManager* qsnakeStatus,
                                   cQSnakeStatusManager** qsnakeStatusList, const cPortBPlusManager* ioSlots)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mMixerConfig(mixerConfig), mInputConfig(inputConfig), mMapper(mapper),
      mPreAmpOptionManager(preAmpOptionManager), mQSnakeStatus(qsnakeStatus), mQSnakeStatusList(qsnakeStatusList),
      mIOSlots(ioSlots), mValues(NUMBER_OF_PER_CHANNEL), mGraph(64 * NUMBER_OF_GEQ_BANDS * COEFFICIENTS_PER_BAND, 0)
{
    snprintf(mPrefix, sizeof(mPrefix), "%s", prefix ? prefix : "");
    for (int i = 0; i < NUMBER_OF_PER_CHANNEL; ++i)
    {
        mValues[i] = InitialValue(UWORD(FIRST_PER_CHANNEL + i));
    }
    for (size_t band = 0; band < mGraph.size(); band += COEFFICIENTS_PER_BAND)
    {
        mGraph[band] = FLAT_COEFFICIENT;
    }
    CreateDCALevelsAndMutesAssignments(false);
    CreateReridOdoAssignments();
}

cChannelSelector::~cChannelSelector()
{
    Unregister();
}

bool cChannelSelector::IsValidChannel(eChannelType type, UBYTE channel)
{
    return type <= MIX_CHANNEL && channel < COUNT[type];
}

UWORD cChannelSelector::GetPerChannelParameter(UWORD row, eChannelType type, UBYTE channel)
{
    if (row >= ROWS || !IsValidChannel(type, channel))
    {
        return 0;
    }
    const sRow& entry = Row(row);
    return entry.mBase[type] ? UWORD(entry.mBase[type] + entry.mStride[type] * channel) : UWORD(0);
}

ULONG cChannelSelector::GetStoredValue(UWORD parameter) const
{
    if (parameter < FIRST_PER_CHANNEL || parameter >= FIRST_PER_CHANNEL + NUMBER_OF_PER_CHANNEL)
    {
        return 0;
    }
    return mValues[parameter - FIRST_PER_CHANNEL];
}

SLONG cChannelSelector::GetGraphCoefficient(UBYTE mix, UBYTE band, int coefficient) const
{
    if (mix >= 64 || band >= NUMBER_OF_GEQ_BANDS || coefficient < 0 || coefficient >= COEFFICIENTS_PER_BAND)
    {
        return 0;
    }
    return mGraph[(mix * NUMBER_OF_GEQ_BANDS + band) * COEFFICIENTS_PER_BAND + coefficient];
}

// Values in messages

bool cChannelSelector::ReadValue(const cTVNetMessage& message, UBYTE form, ULONG& value) const
{
    if (message.GetLength() < FormLength(form))
    {
        TRACE_ERROR("%s - Short message: method 0x%X, %d bytes", GetName(), message.mMethod, int(message.GetLength()));
        return false;
    }
    switch (form)
    {
    case F_UBYTE:
        value = message.GetDataBufferUBYTE(0);
        return true;
    case F_UWORD:
        value = message.GetDataBufferUWORD(0);
        return true;
    case F_PAIR:
        value = (ULONG(message.GetDataBufferUWORD(0)) << 16) | message.GetDataBufferUWORD(2);
        return true;
    case F_KEY:
        value = (ULONG(message.GetDataBufferUBYTE(0)) << 8) | message.GetDataBufferUBYTE(1);
        return true;
    default:
        return false;
    }
}

void cChannelSelector::FillValue(cTVNetMessage& message, UBYTE form, ULONG value) const
{
    switch (form)
    {
    case F_UBYTE:
        message.SetLength(1);
        message.SetDataBufferUBYTE(UBYTE(value), 0);
        break;
    case F_UWORD:
        message.SetLength(2);
        message.SetDataBufferUWORD(UWORD(value), 0);
        break;
    case F_PAIR:
        message.SetLength(5);
        message.SetDataBufferUWORD(UWORD(value >> 16), 0);
        message.SetDataBufferUWORD(UWORD(value), 2);
        message.SetDataBufferUBYTE(0, 4);
        break;
    case F_KEY:
        message.SetLength(2);
        message.SetDataBufferUBYTE(UBYTE(value >> 8), 0);
        message.SetDataBufferUBYTE(UBYTE(value), 1);
        break;
    default:
        message.SetLength(0);
        break;
    }
}

void cChannelSelector::SendValue(UWORD parameter, UBYTE form, ULONG value)
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = UWORD(PARAMETER_BASE + parameter);
    FillValue(mReplyMessage, form, value);
    InformOtherObjects(mReplyMessage);
}

// Dispatch

void cChannelSelector::EntrypointMessage(cTVNetMessage& message)
{
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (index >= 0 && index < NUMBER_OF_SURFACE_PARAMETERS)
    {
        HandleSurfaceRow(message, UWORD(index));
    }
    else if (index >= FIRST_PER_CHANNEL && index < FIRST_PER_CHANNEL + NUMBER_OF_PER_CHANNEL)
    {
        HandlePerChannel(message, UWORD(index));
    }
    else
    {
        cNetObject::EntrypointMessage(message);
    }
}

bool cChannelSelector::ApplyToSelected(UWORD row, const cTVNetMessage& message)
{
    const UWORD parameter = Selected(row);
    ULONG value = 0;
    if (!parameter || !ReadValue(message, Row(row).mForm, value))
    {
        return false;
    }
    Value(parameter) = value;
    SendValue(parameter, Row(row).mForm, value);
    return true;
}

void cChannelSelector::HandleSurfaceRow(cTVNetMessage& message, UWORD row)
{
    const sRow& entry = Row(row);
    const eChannelType type = mSelectedChannelType;
    if (entry.mRule != R_REFUSED && entry.mRule != R_NO_EFFECT && message.GetLength() < FormLength(entry.mForm))
    {
        TRACE_ERROR("%s - Short message: row %d, %d bytes", GetName(), int(row), int(message.GetLength()));
        return;
    }
    const bool anyChannel = type <= MIX_CHANNEL;
    switch (entry.mRule)
    {
    case R_REFUSED:
    case R_NO_EFFECT:
        return;
    case R_ENGINE_ONLY:
        TRACE_ERROR("Invalid to call M_CX5000_GATE_TYPE_LISTEN");
        return;
    case R_S_INPUT:
    case R_S:
    case R_S_MIX:
    {
        const bool served = entry.mRule == R_S_INPUT ? type == INPUT_CHANNEL
                            : entry.mRule == R_S_MIX ? type == MIX_CHANNEL
                                                     : (type == INPUT_CHANNEL || type == MIX_CHANNEL);
        if (served && ApplyToSelected(row, message))
        {
            InformOtherObjects(message);
        }
        return;
    }
    case R_PEQ_TYPE:
        if (anyChannel && ApplyToSelected(row, message))
        {
            InformOtherObjects(message);
        }
        return;
    case R_PEQ_S:
        if (anyChannel)
        {
            ApplyToSelected(row, message);
        }
        InformOtherObjects(message);
        return;
    case R_PEQ_BAND:
    {
        // The width of an outer band is set from the surface only while the
        // band is a bell.
        const bool shelf =
            anyChannel && ((row == 52 && Value(Selected(73)) != 0) || (row == 67 && Value(Selected(74)) != 0));
        if (anyChannel && !shelf)
        {
            ApplyToSelected(row, message);
        }
        InformOtherObjects(message);
        return;
    }
    case R_BAND_12:
    {
        const bool mix = type == MIX_CHANNEL;
        const bool shelf =
            mix && ((row == 150 && Value(Selected(210)) != 0) || (row == 161 && Value(Selected(211)) != 0));
        if (mix && !shelf)
        {
            ApplyToSelected(row, message);
        }
        InformOtherObjects(message);
        return;
    }
    case R_GEQ_GAIN:
        if (type == MIX_CHANNEL)
        {
            ApplyToSelected(row, message);
        }
        InformOtherObjects(message);
        return;
    case R_PREAMP_GAIN:
        PreampGain(message);
        InformOtherObjects(message);
        return;
    case R_PREAMP_MEMBER:
    case R_SRC_BYPASS:
        PreampMember(message, row, entry.mRule == R_SRC_BYPASS);
        InformOtherObjects(message);
        return;
    case R_PREAMP_PLAIN:
        if (type == INPUT_CHANNEL || type == MIX_CHANNEL)
        {
            ApplyToSelected(row, message);
        }
        InformOtherObjects(message);
        return;
    case R_SELECT:
        if (message.GetLength() < 3)
        {
            TRACE_ERROR("%s - Short select message: %d bytes", GetName(), int(message.GetLength()));
            return;
        }
        CX5000ChannelSelectSwitchPressed(message);
        InformOtherObjects(message);
        return;
    case R_PAFL_NUMBER:
        PAFLNumberChanged(message);
        return;
    case R_PAFL_CLEAR:
        if (message.GetDataBufferUBYTE(0) != 0)
        {
            mReplyMessage.mConnectionId = 0xFFFF;
            mReplyMessage.mDestination = 0xFFFF;
            mReplyMessage.mMethod = UWORD(PARAMETER_BASE + PAFL_CLEAR_OUTPUT);
            mReplyMessage.SetLength(0);
            InformOtherObjects(mReplyMessage);
        }
        return;
    default:
        return;
    }
}

void cChannelSelector::HandlePerChannel(const cTVNetMessage& message, UWORD parameter)
{
    const sOwner& owner = Owner(parameter);
    const eChannelType type = eChannelType(owner.mType);
    const bool selected = owner.mChannel == mSelectedChannel && type == mSelectedChannelType;
    if (owner.mRow == GRAPH_DATA_ROW)
    {
        GraphDataReceived(message, owner.mChannel);
        return;
    }
    if (owner.mRow == GRAPH_REDRAW_ROW)
    {
        GraphRedrawReceived(owner.mChannel);
        return;
    }
    const UBYTE form = Row(owner.mRow).mForm;
    ULONG value = 0;
    if (!ReadValue(message, form, value))
    {
        return;
    }
    if (owner.mRow == 8 && mPreAmpRefreshPending && selected)
    {
        // The first gain from a relinked preamp brings the whole preamp
        // section of the surface up to date, the gain still at its old value.
        mPreAmpRefreshPending = false;
        InformPreAmpControls(mSelectedChannel, mSelectedChannelType);
    }
    Value(parameter) = value;
    if (selected)
    {
        SendValue(owner.mRow, form, value);
    }
}

// Preamp controls

sAudioSource cChannelSelector::SourceOf(eChannelType type, UBYTE channel) const
{
    if (!mMapper)
    {
        return sAudioSource();
    }
    return type == INPUT_CHANNEL ? mMapper->GetActiveInputChannelSource(channel)
                                 : mMapper->GetExternalAudioSourceFromMixNumber(channel);
}

const cChannelSelector::sPreampMembers& cChannelSelector::GetPreampMembers(bool pairFlag)
{
    sPreampMembers& members = mPreampMembers[pairFlag ? 1 : 0];
    const ULONG patch = mMapper ? mMapper->GetPatchChangeCount() : 0;
    if (!members.mValid || members.mPatchChangeCount != patch || members.mType != mSelectedChannelType ||
        members.mChannel != mSelectedChannel || members.mStereo != mSelectedChannelIsStereo)
    {
        FindPreampMembers(members, pairFlag);
        members.mPatchChangeCount = patch;
    }
    return members;
}

void cChannelSelector::FindPreampMembers(sPreampMembers& members, bool pairFlag) const
{
    members.mValid = true;
    members.mType = mSelectedChannelType;
    members.mChannel = mSelectedChannel;
    members.mStereo = mSelectedChannelIsStereo;
    members.mNumberOfInputs = 0;
    members.mNumberOfMixes = 0;
    const sAudioSource source = SourceOf(mSelectedChannelType, mSelectedChannel);
    // Channels without a source share no preamp with anything.
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
    {
        return;
    }
    UWORD partner = source.mSourceNumber;
    if (mSelectedChannelIsStereo)
    {
        partner = UWORD(source.mSourceNumber + 1);
    }
    else if (pairFlag)
    {
        partner = (source.mSourceNumber & 1) ? UWORD(source.mSourceNumber - 1) : UWORD(source.mSourceNumber + 1);
    }
    // One source query per channel covers the source and its partner.
    auto matches = [&](const sAudioSource& fed)
    {
        return fed.mSourceType == source.mSourceType &&
               (fed.mSourceNumber == source.mSourceNumber || fed.mSourceNumber == partner);
    };
    for (int input = 0; input < COUNT[INPUT_CHANNEL]; ++input)
    {
        if (matches(SourceOf(INPUT_CHANNEL, UBYTE(input))))
        {
            members.mInputs[members.mNumberOfInputs++] = UBYTE(input);
        }
    }
    const int mixes = std::min<int>(COUNT[MIX_CHANNEL], mMixerConfig.GetNumberOfMixes());
    for (int mix = 0; mix < mixes; ++mix)
    {
        if (matches(SourceOf(MIX_CHANNEL, UBYTE(mix))))
        {
            members.mMixes[members.mNumberOfMixes++] = UBYTE(mix);
        }
    }
}

void cChannelSelector::InvalidatePreampMembers()
{
    for (sPreampMembers& members : mPreampMembers)
    {
        members.mValid = false;
    }
}

void cChannelSelector::UpdatePreampMembersByAudioSource(UWORD inputBase, UWORD mixBase, ULONG value, bool pairFlag)
{
    const sPreampMembers& members = GetPreampMembers(pairFlag);
    for (int i = 0; i < members.mNumberOfInputs; ++i)
    {
        Value(UWORD(inputBase + members.mInputs[i])) = value;
    }
    for (int i = 0; i < members.mNumberOfMixes; ++i)
    {
        Value(UWORD(mixBase + members.mMixes[i])) = value;
    }
}

void cChannelSelector::PreampGain(const cTVNetMessage& message)
{
    PreampMember(message, 8, false);
}

void cChannelSelector::PreampMember(const cTVNetMessage& message, UWORD row, bool pairFlag)
{
    const eChannelType type = mSelectedChannelType;
    if (type != INPUT_CHANNEL && type != MIX_CHANNEL)
    {
        return;
    }
    if (!ApplyToSelected(row, message))
    {
        return;
    }
    const sRow& entry = Row(row);
    UpdatePreampMembersByAudioSource(entry.mBase[INPUT_CHANNEL], entry.mBase[MIX_CHANNEL], Value(Selected(row)),
                                     pairFlag);
}

// PAFL

void cChannelSelector::CreateDCALevelsAndMutesAssignments(bool remove)
{
    if (!gSystemBuilder)
    {
        return;
    }
    sParameterLinkingCommand command;
    snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s", GetName());
    snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), DCA_LEVELS_AND_MUTES, mPrefix);
    command.mSourceParam = UWORD(PARAMETER_BASE + PAFL_CLEAR_OUTPUT);
    command.mDestParam = UWORD(PARAMETER_BASE + DCA_PAFL_CLEAR + mPAFLNumber);
    command.mRemove = remove;
    // Where the DCA object is not there (an editor without one) the link is
    // given up rather than retried for ever.
    command.mCallBackFunction = [](sParameterLinkingCommand*) {};
    gSystemBuilder->AddLinkCommandToList(command, false);
}

void cChannelSelector::PAFLNumberChanged(const cTVNetMessage& message)
{
    const UBYTE number = message.GetDataBufferUBYTE(0);
    if (number > HIGHEST_PAFL_NUMBER)
    {
        // Beyond the PAFL buses the link would reach another parameter of the
        // DCA object.
        TRACE_ERROR("%s - PAFL number out of range: %d", GetName(), int(number));
        return;
    }
    CreateDCALevelsAndMutesAssignments(true);
    mPAFLNumber = number;
    CreateDCALevelsAndMutesAssignments(false);
}

// Graphic EQ graph

void cChannelSelector::GraphDataReceived(const cTVNetMessage& message, UBYTE mix)
{
    constexpr int LENGTH = 1 + 4 * COEFFICIENTS_PER_BAND;
    if (message.GetLength() < LENGTH)
    {
        TRACE_ERROR("%s - Short graph band: %d bytes", GetName(), int(message.GetLength()));
        return;
    }
    const UBYTE band = message.GetDataBufferUBYTE(0);
    if (band >= NUMBER_OF_GEQ_BANDS)
    {
        TRACE_ERROR("%s - Graph band out of range: %d", GetName(), int(band));
        return;
    }
    SLONG* store = &mGraph[(mix * NUMBER_OF_GEQ_BANDS + band) * COEFFICIENTS_PER_BAND];
    for (int k = 0; k < COEFFICIENTS_PER_BAND; ++k)
    {
        store[k] = message.GetDataBufferSLONG(1 + 4 * k);
    }
    if (mix == mSelectedChannel && mSelectedChannelType == MIX_CHANNEL)
    {
        InformGraphBand(mix, band);
    }
}

void cChannelSelector::GraphRedrawReceived(UBYTE mix)
{
    if (mix == mSelectedChannel && mSelectedChannelType == MIX_CHANNEL)
    {
        SendValue(GRAPH_REDRAW_ROW, F_UBYTE, 0);
    }
}

void cChannelSelector::InformGraphBand(UBYTE mix, UBYTE band)
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = UWORD(PARAMETER_BASE + GRAPH_DATA_ROW);
    mReplyMessage.SetLength(1 + 4 * COEFFICIENTS_PER_BAND);
    mReplyMessage.SetDataBufferUBYTE(band, 0);
    for (int k = 0; k < COEFFICIENTS_PER_BAND; ++k)
    {
        mReplyMessage.SetDataBufferSLONG(GetGraphCoefficient(mix, band, k), 1 + 4 * k);
    }
    InformOtherObjects(mReplyMessage);
}

void cChannelSelector::InformGraph(UBYTE mix)
{
    for (int band = 0; band < NUMBER_OF_GEQ_BANDS; ++band)
    {
        InformGraphBand(mix, UBYTE(band));
    }
    SendValue(GRAPH_REDRAW_ROW, F_UBYTE, 0);
}

// Selection and feedback

void cChannelSelector::CX5000ChannelSelectSwitchPressed(const cTVNetMessage& message)
{
    const UBYTE stripType = message.GetDataBufferUBYTE(0);
    const UBYTE stripNumber = message.GetDataBufferUBYTE(1);
    const UBYTE number = message.GetDataBufferUBYTE(2);
    mLastPress[0] = stripType;
    mLastPress[1] = stripNumber;
    mLastPress[2] = number;
    char text[64];
    snprintf(text, sizeof(text), "CSP: %d-%d-%d", stripType, stripNumber, number);
    TRACE_DIAGNOSTIC("%.19s", text);

    UBYTE channel = number;
    eChannelType type = NO_CHANNEL;
    bool stereo = false;
    switch (stripType)
    {
    case 1:
        type = INPUT_CHANNEL;
        break;
    case 2:
    case 4:
    case 10:
        type = MIX_CHANNEL;
        break;
    case 3:
    case 5:
    case 11:
        type = MIX_CHANNEL;
        stereo = true;
        break;
    case 8:
        type = MIX_CHANNEL;
        stereo = mMixerConfig.mMainsStereo;
        break;
    case 12:
        channel = stripNumber;
        type = FX_RETURN_CHANNEL;
        stereo = true;
        break;
    case 14:
    case 15:
        if (number == 255)
        {
            channel = 0;
        }
        else
        {
            type = MIX_CHANNEL;
            stereo = stripType == 15;
        }
        break;
    default:
        break;
    }
    // A channel beyond its type's count has no stored values: nothing is
    // selected, and the surface's switch is still released.
    if (type != NO_CHANNEL && !IsValidChannel(type, channel))
    {
        type = NO_CHANNEL;
        stereo = false;
    }
    else if (type == INPUT_CHANNEL)
    {
        stereo = mInputConfig.IsStereo(channel / 2);
    }
    UpdateCX5000ControlSurfaceControls(channel, type);
    UnlockChannelSelectSwitch();
    mSelectedChannel = channel;
    mSelectedChannelType = type;
    mSelectedChannelIsStereo = stereo;
}

void cChannelSelector::UnlockChannelSelectSwitch()
{
    mReplyMessage.mConnectionId = 0xFFFF;
    mReplyMessage.mDestination = 0xFFFF;
    mReplyMessage.mMethod = UWORD(PARAMETER_BASE + UNLOCK_SELECT_SWITCH);
    mReplyMessage.SetLength(0);
    InformOtherObjects(mReplyMessage);
}

void cChannelSelector::InformRow(UWORD row, UBYTE channel, eChannelType type)
{
    const UWORD parameter = GetPerChannelParameter(row, type, channel);
    if (parameter)
    {
        SendValue(row, Row(row).mForm, Value(parameter));
    }
}

void cChannelSelector::InformRows(std::initializer_list<UWORD> rows, UBYTE channel, eChannelType type)
{
    for (UWORD row : rows)
    {
        InformRow(row, channel, type);
    }
}

void cChannelSelector::InformRange(UWORD first, UWORD last, UBYTE channel, eChannelType type)
{
    for (UWORD row = first; row <= last; ++row)
    {
        InformRow(row, channel, type);
    }
}

void cChannelSelector::InformPreAmpControls(UBYTE channel, eChannelType type)
{
    if (type == INPUT_CHANNEL)
    {
        InformRows({8, 10, 11, 9, 12, 3, 4, 5, 6, 7, 14, 15, 16, 17, 22, 19, 20, 21, 18, 23, 24, 25, 26}, channel,
                   type);
    }
    else if (type == MIX_CHANNEL)
    {
        InformRows({8, 10, 11, 9, 12, 14, 26}, channel, type);
    }
    else
    {
        TRACE_ERROR("Bad channel type in InformCX5000ControlSurfacePreAmpControls");
    }
}

void cChannelSelector::InformPEQControls(UBYTE channel, eChannelType type)
{
    InformRows({52, 57, 62, 67, 55, 60, 65, 70, 53, 58, 63, 68, 54, 59, 64, 69, 56, 61, 66, 71, 73, 74, 72}, channel,
               type);
}

void cChannelSelector::InformGEQ12BandControls(UBYTE channel)
{
    for (UWORD band = 0; band < 12; ++band)
    {
        InformRows({UWORD(150 + band), UWORD(186 + band), UWORD(162 + band), UWORD(174 + band), UWORD(198 + band)},
                   channel, MIX_CHANNEL);
    }
    InformRange(210, 213, channel, MIX_CHANNEL);
}

void cChannelSelector::UpdateCX5000ControlSurfaceControls(UBYTE channel, eChannelType type)
{
    switch (type)
    {
    case INPUT_CHANNEL:
        InformRows({0, 1, 2}, channel, type);
        InformPreAmpControls(channel, type);
        InformRange(27, 45, channel, type);
        InformRange(46, 51, channel, type);
        InformPEQControls(channel, type);
        InformRange(75, 117, channel, type);
        return;
    case FX_RETURN_CHANNEL:
        InformPEQControls(channel, type);
        return;
    case MIX_CHANNEL:
        InformPreAmpControls(channel, type);
        InformPEQControls(channel, type);
        InformRange(75, 117, channel, type);
        InformRange(118, 145, channel, type);
        InformGraph(channel);
        InformRows({146, 147}, channel, type);
        InformGEQ12BandControls(channel);
        InformRange(46, 48, channel, type);
        return;
    default:
        return;
    }
}

// New subscribers

void cChannelSelector::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int row = int(sourceMethod) - PARAMETER_BASE;
    if (row < 0 || row >= NUMBER_OF_SURFACE_PARAMETERS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    const UBYTE form = Row(UWORD(row)).mForm;
    const UWORD parameter = Selected(UWORD(row));
    if (row == SELECT_SWITCH)
    {
        mReplyMessage.SetLength(3);
        for (int i = 0; i < 3; ++i)
        {
            mReplyMessage.SetDataBufferUBYTE(mLastPress[i], UWORD(i));
        }
    }
    else if (row == 13 || row > SELECT_SWITCH)
    {
        return;
    }
    else if (row == GRAPH_DATA_ROW)
    {
        if (mSelectedChannelType != MIX_CHANNEL)
        {
            return;
        }
        for (int band = 0; band < NUMBER_OF_GEQ_BANDS; ++band)
        {
            mReplyMessage.SetLength(1 + 4 * COEFFICIENTS_PER_BAND);
            mReplyMessage.SetDataBufferUBYTE(UBYTE(band), 0);
            for (int k = 0; k < COEFFICIENTS_PER_BAND; ++k)
            {
                mReplyMessage.SetDataBufferSLONG(GetGraphCoefficient(mSelectedChannel, UBYTE(band), k), 1 + 4 * k);
            }
            SyscallSendMessage(mReplyMessage);
        }
        return;
    }
    else if (row == GRAPH_REDRAW_ROW)
    {
        if (mSelectedChannelType != MIX_CHANNEL)
        {
            return;
        }
        FillValue(mReplyMessage, F_UBYTE, 0);
    }
    else if (parameter)
    {
        FillValue(mReplyMessage, form, Value(parameter));
    }
    else if (row == 1 || row == 2 || (row >= 15 && row <= 26))
    {
        // These controls show zero when the selection has none of them.
        FillValue(mReplyMessage, form, 0);
    }
    else
    {
        return;
    }
    SyscallSendMessage(mReplyMessage);
}

// Configuration changes

void cChannelSelector::NewMixerConfigurationPart1()
{
    // Only the external-input links are removed here; the other mix links end
    // with the proxies that the audio core recreates.
    CreateExternalInAssignments(true);
    if (gKRIdentification)
    {
        mMixerConfig = gKRIdentification->GetMixerConfiguration();
    }
    InvalidatePreampMembers();
}

void cChannelSelector::NewMixerConfigurationPart2()
{
    InvalidatePreampMembers();
    CreateExternalInAssignments(false);
    CreateMixAssignments();
}

void cChannelSelector::NewInputStereoConfiguration()
{
    for (int input = 0; input < COUNT[INPUT_CHANNEL];)
    {
        const bool stereo = mInputConfig.IsStereo(input / 2);
        CreateReridOdoPreAmpAssignments(INPUT_CHANNEL, UBYTE(input), stereo, false, true);
        CreateReridOdoDAttenAssignments(UBYTE(input), INPUT_CHANNEL, true);
        if (stereo)
        {
            CreateReridOdoPreAmpAssignments(INPUT_CHANNEL, UBYTE(input + 1), stereo, true, true);
        }
        input += stereo ? 2 : 1;
    }
    if (gKRIdentification)
    {
        mInputConfig = gKRIdentification->GetInputConfiguration().mIPStereoConfigurationData;
    }
    CreateInputAssignments(false);
}

void cChannelSelector::LinkInputMicPre(UBYTE input, bool remove)
{
    // Called around every change of the input's source.
    InvalidatePreampMembers();
    CreateReridOdoPreAmpAssignments(INPUT_CHANNEL, input, mInputConfig.IsStereo(input / 2), (input & 1) != 0, remove);
}

void cChannelSelector::LinkExternalInput(UBYTE mix, bool remove)
{
    InvalidatePreampMembers();
    CreateReridOdoPreAmpAssignments(MIX_CHANNEL, mix, mMixerConfig.IsMixChannelStereo(mix), (mix & 1) != 0, remove);
}

void cChannelSelector::QSnakeDeviceStatusChanging(eQSnakeLocation location)
{
    CreateQSnakeAssignments(location, true);
}

void cChannelSelector::QSnakeDeviceStatusChanged(eQSnakeLocation location)
{
    CreateQSnakeAssignments(location, false);
}

void cChannelSelector::CreateQSnakeAssignments(eQSnakeLocation location, bool remove)
{
    for (int input = 0; input < COUNT[INPUT_CHANNEL]; ++input)
    {
        if (cQSnakeStatusManager::IsAudioSourcedFromQSnakeLocation(location, SourceOf(INPUT_CHANNEL, UBYTE(input))))
        {
            LinkInputMicPre(UBYTE(input), remove);
        }
    }
    // Every mix number, whatever the configuration: an unconfigured mix has
    // no external source.
    for (int mix = 0; mix < COUNT[MIX_CHANNEL]; ++mix)
    {
        if (cQSnakeStatusManager::IsAudioSourcedFromQSnakeLocation(location, SourceOf(MIX_CHANNEL, UBYTE(mix))))
        {
            LinkExternalInput(UBYTE(mix), remove);
        }
    }
}

// Links to the engine

namespace
{
enum eLinkFlags : UBYTE
{
    ENGINE = 0,
    ONE_WAY = 1,
    NO_SYNC = 2
};

constexpr UWORD INPUT_PHANTOM = 1371;
constexpr UWORD INPUT_PAD = 1755;
constexpr UWORD INPUT_SRC = 1883;
constexpr UWORD MIX_PHANTOM = 25995;
constexpr UWORD MIX_PAD = 26187;
constexpr UWORD MIX_SRC = 26251;
constexpr int LOCAL_ANALOGUE_INPUTS = 64;

// The compressor proxy's parameters in the order their links are queued, with
// the row each feeds.
const UBYTE COMPRESSOR_LINKS[][2] = {
    {43, 0},  {44, 1},  {47, 2},  {48, 3},  {3, 4},   {4, 5},   {0, 9},   {2, 11},  {5, 12},  {6, 13},  {9, 16},
    {10, 17}, {11, 18}, {12, 19}, {13, 20}, {14, 21}, {15, 22}, {16, 23}, {17, 24}, {18, 25}, {19, 26}, {20, 27},
    {21, 28}, {22, 29}, {23, 30}, {24, 31}, {25, 32}, {26, 33}, {27, 34}, {28, 35}, {29, 36}, {30, 37}, {31, 38},
    {35, 6},  {36, 7},  {37, 8},  {7, 14},  {1, 10},  {8, 15},  {34, 39}, {33, 40}, {32, 41}};
} // namespace

void cChannelSelector::Link(const char* engine, UWORD engineParameter, UWORD parameter, UBYTE flags, bool remove)
{
    if (!gSystemBuilder)
    {
        return;
    }
    sParameterLinkingCommand command;
    snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s", engine);
    snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", GetName());
    command.mSourceParam = UWORD(PARAMETER_BASE + engineParameter);
    command.mDestParam = UWORD(PARAMETER_BASE + parameter);
    command.mSync = (flags & NO_SYNC) == 0;
    command.mRemove = remove;
    // An engine object that is not there is traced once and given up, so it
    // never holds up the links queued after it.
    command.mCallBackFunction = [](sParameterLinkingCommand* failed)
    { TRACE_ERROR("Channel selector link not made: \"%s\"", failed->mSourcePath); };
    gSystemBuilder->AddLinkCommandToList(command, (flags & ONE_WAY) == 0);
}

void cChannelSelector::LinkFromSelector(const char* engine, UWORD parameter, UWORD engineParameter, bool remove)
{
    if (!gSystemBuilder)
    {
        return;
    }
    sParameterLinkingCommand command;
    snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s", GetName());
    snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", engine);
    command.mSourceParam = UWORD(PARAMETER_BASE + parameter);
    command.mDestParam = UWORD(PARAMETER_BASE + engineParameter);
    command.mRemove = remove;
    command.mCallBackFunction = [](sParameterLinkingCommand* failed)
    { TRACE_ERROR("Channel selector link not made: \"%s\"", failed->mDestinationPath); };
    gSystemBuilder->AddLinkCommandToList(command, false);
}

void cChannelSelector::Name(char* name, const char* format, int number) const
{
    char body[NAME_SIZE];
    snprintf(body, sizeof(body), format, number);
    snprintf(name, NAME_SIZE, "%s%s", mPrefix, body);
}

void cChannelSelector::CreateReridOdoAssignments()
{
    CreateInputAssignments(false);
    CreateFXReturnAssignments();
    CreateMixAssignments();
    CreateExternalInAssignments(false);
}

void cChannelSelector::CreateInputAssignments(bool remove)
{
    for (int input = 0; input < COUNT[INPUT_CHANNEL];)
    {
        const UBYTE channel = UBYTE(input);
        const bool stereo = mInputConfig.IsStereo(input / 2);
        CreateReridOdoPreAmpAssignments(INPUT_CHANNEL, channel, stereo, false, remove);
        CreateReridOdoDAttenAssignments(channel, INPUT_CHANNEL, remove);
        if (!remove)
        {
            CreateInputProcessingAssignments(channel);
        }
        if (stereo)
        {
            if (!remove)
            {
                CreateReridOdoStereoImageAssignments(channel);
            }
            CreateReridOdoPreAmpAssignments(INPUT_CHANNEL, UBYTE(channel + 1), stereo, true, remove);
            input += 2;
        }
        else
        {
            ++input;
        }
    }
}

void cChannelSelector::CreateInputProcessingAssignments(UBYTE channel)
{
    char name[NAME_SIZE];
    const int number = channel + 1;
    Name(name, "Virtual Sound Check Input Channel %02d - Intermediate", number);
    Link(name, 0, UWORD(219 + channel));
    Name(name, "Preamp Model Input Channel %02d - Intermediate", number);
    const UWORD model[][2] = {{0, 2011}, {1, 2139}, {3, 2907}, {2, 2267}, {4, 2523}, {5, 2651},
                              {6, 2779}, {7, 2395}, {8, 3035}, {9, 3163}, {10, 3291}};
    for (const auto& link : model)
    {
        Link(name, link[0], UWORD(link[1] + channel));
    }
    Name(name, "Highpass Filter Input Channel %02d - Intermediate", number);
    Link(name, 1, UWORD(603 + channel));
    Link(name, 0, UWORD(731 + channel));
    Link(name, 2, UWORD(859 + channel));
    Name(name, "Lowpass Filter Input Channel %02d - Intermediate", number);
    Link(name, 4, UWORD(987 + channel));
    Link(name, 0, UWORD(1115 + channel));
    CreateReridOdoGateAssignments(channel);
    for (int insert = 1; insert <= 2; ++insert)
    {
        char format[NAME_SIZE];
        snprintf(format, sizeof(format), "Insert %d, Input Channel %%02d - Intermediate", insert);
        Name(name, format, number);
        const UWORD base = UWORD(insert == 1 ? 5979 : 6363);
        for (UWORD p = 0; p < 3; ++p)
        {
            Link(name, p, UWORD(base + 128 * p + channel));
        }
    }
    CreateReridOdoParametricEQAssignments(channel, INPUT_CHANNEL);
    CreateReridOdoCompressorAssignments(channel, INPUT_CHANNEL);
}

void cChannelSelector::CreateReridOdoStereoImageAssignments(UBYTE channel)
{
    char name[NAME_SIZE];
    Name(name, "Stereo Image Input Channel %02d - Intermediate", channel + 1);
    Link(name, 1, UWORD(347 + channel));
    Link(name, 2, UWORD(475 + channel));
}

void cChannelSelector::CreateReridOdoGateAssignments(UBYTE channel)
{
    char filter[NAME_SIZE];
    char gate[NAME_SIZE];
    char select[NAME_SIZE];
    const int number = channel + 1;
    Name(filter, "SCF Gate, Input Channel %02d - Intermediate", number);
    Name(gate, "Gate, Input Channel %02d - Intermediate", number);
    Name(select, "SC Select Gate, Input Channel %02d - Intermediate", number);
    const UWORD filterLinks[][2] = {{8, 3547}, {9, 3675}, {12, 3803}, {13, 3931}, {1, 5467}, {2, 5595}};
    for (const auto& link : filterLinks)
    {
        Link(filter, link[0], UWORD(link[1] + channel));
    }
    Link(gate, 11, UWORD(4059 + channel), ONE_WAY);
    const UWORD gateLinks[][2] = {{0, 4187}, {4, 4315}, {7, 4443}, {8, 4571}, {1, 4699},
                                  {2, 4827}, {3, 4955}, {6, 5083}, {5, 5211}};
    for (const auto& link : gateLinks)
    {
        Link(gate, link[0], UWORD(link[1] + channel));
    }
    Link(filter, 0, UWORD(5339 + channel));
    Link(gate, 9, UWORD(5723 + channel));
    Link(select, 0, UWORD(5851 + channel));
}

void cChannelSelector::CreateFXReturnAssignments()
{
    for (int fx = 0; fx < COUNT[FX_RETURN_CHANNEL]; ++fx)
    {
        CreateReridOdoParametricEQAssignments(UBYTE(fx), FX_RETURN_CHANNEL);
    }
}

void cChannelSelector::CreateReridOdoParametricEQAssignments(UBYTE channel, eChannelType type)
{
    static const char* const NAMES[3] = {"Parametric EQ, Input Channel %02d - Intermediate",
                                         "Parametric EQ, FX Return %02d - Intermediate",
                                         "Parametric EQ, Mix Channel %02d - Intermediate"};
    if (type > MIX_CHANNEL)
    {
        return;
    }
    char name[NAME_SIZE];
    Name(name, NAMES[type], channel + 1);
    const UWORD bands = GetPerChannelParameter(52, type, channel);
    for (UWORD band = 0; band < 4; ++band)
    {
        const UWORD d = UWORD(bands + 5 * band);
        Link(name, UWORD(2 + 12 + band), d);
        Link(name, UWORD(2 + 28 + band), UWORD(d + 3), ONE_WAY);
        Link(name, UWORD(2 + 8 + band), UWORD(d + 1));
        Link(name, UWORD(2 + 4 + band), UWORD(d + 2));
        Link(name, UWORD(2 + 24 + band), UWORD(d + 4));
    }
    Link(name, 18, GetPerChannelParameter(73, type, channel));
    Link(name, 21, GetPerChannelParameter(74, type, channel));
    Link(name, 0, GetPerChannelParameter(72, type, channel));
}

void cChannelSelector::CreateReridOdoCompressorAssignments(UBYTE channel, eChannelType type)
{
    char name[NAME_SIZE];
    char select[NAME_SIZE];
    const bool input = type == INPUT_CHANNEL;
    Name(name, input ? "Compressor, Input Channel %02d - Intermediate" : "Compressor, Mix Channel %02d - Intermediate",
         channel + 1);
    Name(select,
         input ? "SC Select Compressor, Input Channel %02d - Intermediate"
               : "SC Select Compressor, Mix Channel %02d - Intermediate",
         channel + 1);
    for (const auto& link : COMPRESSOR_LINKS)
    {
        Link(name, link[0], GetPerChannelParameter(UWORD(75 + link[1]), type, channel),
             link[0] == 5 ? ONE_WAY : ENGINE);
    }
    Link(select, 0, GetPerChannelParameter(117, type, channel));
}

void cChannelSelector::CreateMixAssignments()
{
    // Mixes in the bus order of the configuration; FX sends and PAFL buses
    // have no selector links.
    const sMixerConfigurationSettings& c = mMixerConfig;
    int bus = 0;
    auto run = [&](int count, int width, bool linked)
    {
        for (int n = 0; n < count; ++n, bus += width)
        {
            if (linked)
            {
                CreateAssignmentsForMixType(UBYTE(bus));
            }
        }
    };
    run(c.mNumberOfMonoGroups, 1, true);
    run(c.mNumberOfStereoGroups, 2, true);
    run(c.mNumberOfMonoFXSends, 1, false);
    run(c.mNumberOfMonoAuxes, 1, true);
    run(c.mNumberOfStereoFXSends, 2, false);
    run(c.mNumberOfStereoAuxes, 2, true);
    if (c.mMainMixMode != 0)
    {
        const int main = bus;
        CreateAssignmentsForMixType(UBYTE(main));
        if (!c.mMainsStereo)
        {
            CreateAssignmentsForMixType(UBYTE(main + 1));
        }
        switch (c.mMainMixMode)
        {
        case 2:
        case 3:
        case 4:
        case 6:
            CreateAssignmentsForMixType(UBYTE(main + 2));
            bus += 4;
            break;
        case 5:
            for (int extra = 2; extra <= 4; ++extra)
            {
                CreateAssignmentsForMixType(UBYTE(main + extra));
            }
            if (!c.mMainsStereo)
            {
                CreateAssignmentsForMixType(UBYTE(main + 5));
            }
            bus += 6;
            break;
        default:
            bus += 2;
            break;
        }
    }
    bus += 2 * c.mNumberOfPAFL;
    run(c.mNumberOfMonoMatrices, 1, true);
    run(c.mNumberOfStereoMatrices, 2, true);
}

void cChannelSelector::CreateAssignmentsForMixType(UBYTE mix)
{
    if (mix >= COUNT[MIX_CHANNEL])
    {
        return;
    }
    CreateReridOdoDAttenAssignments(mix, MIX_CHANNEL, false);
    CreateReridOdoParametricEQAssignments(mix, MIX_CHANNEL);
    CreateReridOdoCompressorAssignments(mix, MIX_CHANNEL);
    char name[NAME_SIZE];
    Name(name, "Graphic EQ, Mix Channel %02d - Intermediate", mix + 1);
    for (UWORD band = 0; band < NUMBER_OF_GEQ_BANDS; ++band)
    {
        Link(name, UWORD(33 + band), UWORD(19787 + 28 * mix + band));
    }
    const UWORD geqLinks[][2] = {{0, 21579},   {2, 21643},  {3, 21707}, {112, 25675},
                                 {123, 25739}, {62, 25803}, {63, 25867}};
    for (const auto& link : geqLinks)
    {
        Link(name, link[0], UWORD(link[1] + mix));
    }
    for (UWORD band = 0; band < 12; ++band)
    {
        const UWORD d = UWORD(21835 + 60 * mix + 5 * band);
        Link(name, UWORD(100 + band), d);
        Link(name, UWORD(148 + band), UWORD(d + 3), ONE_WAY);
        Link(name, UWORD(88 + band), UWORD(d + 1));
        Link(name, UWORD(76 + band), UWORD(d + 2));
        Link(name, UWORD(136 + band), UWORD(d + 4));
    }
    Link(name, 4, UWORD(21771 + mix), NO_SYNC);
    Name(name, "Insert, Mix Channel %02d - Intermediate", mix + 1);
    for (UWORD p = 0; p < 3; ++p)
    {
        Link(name, p, UWORD(26379 + 64 * p + mix));
    }
}

void cChannelSelector::CreateExternalInAssignments(bool remove)
{
    const int mixes = mMixerConfig.GetNumberOfMixes();
    for (int mix = 0; mix < mixes && mix < COUNT[MIX_CHANNEL]; ++mix)
    {
        CreateReridOdoPreAmpAssignments(MIX_CHANNEL, UBYTE(mix), mMixerConfig.IsMixChannelStereo(UBYTE(mix)),
                                        (mix & 1) != 0, remove);
    }
}

void cChannelSelector::CreateReridOdoDAttenAssignments(UBYTE channel, eChannelType type, bool remove)
{
    char name[NAME_SIZE];
    UWORD blocks[3];
    if (type == INPUT_CHANNEL)
    {
        Name(name, "Digital Attenuator Input Channel %02d", channel + 1);
        blocks[0] = 1499;
        blocks[1] = 1627;
        blocks[2] = 3419;
    }
    else if (type == MIX_CHANNEL)
    {
        snprintf(name, sizeof(name), "%sDigital Attenuator, %s Channel %02d %s", mPrefix,
                 mMixerConfig.GetChannelStripTypeNameFromMixNumber(channel),
                 mMixerConfig.GetChannelStripTypeNumberFromMixNumber(channel) + 1,
                 mMixerConfig.GetChannelStripStereoSideNameFromMixNumber(channel));
        blocks[0] = 26059;
        blocks[1] = 26123;
        blocks[2] = 26315;
    }
    else
    {
        TRACE_ERROR("Invalid channelType: %d", int(type));
        return;
    }
    const UWORD engineParameters[3] = {0, 1, 3};
    for (int i = 0; i < 3; ++i)
    {
        Link(name, engineParameters[i], UWORD(blocks[i] + channel), ENGINE, remove);
    }
}

void cChannelSelector::CreateReridOdoPreAmpAssignments(eChannelType type, UBYTE number, bool stereo, bool rightSide,
                                                       bool remove)
{
    if (type != INPUT_CHANNEL && type != MIX_CHANNEL)
    {
        TRACE_ERROR("Bad channel type in CreateReridOdoPreAmpAssignments");
        return;
    }
    if (!IsValidChannel(type, number))
    {
        return;
    }
    const bool input = type == INPUT_CHANNEL;
    const sAudioSource source = SourceOf(type, number);
    const UBYTE channel = stereo ? UBYTE(number & ~1) : number;
    const int socket = source.mSourceNumber + (!input && stereo && rightSide ? 1 : 0);
    const UWORD gain = input ? INPUT_GAIN : MIX_GAIN;
    const UWORD phantom = input ? INPUT_PHANTOM : MIX_PHANTOM;
    const UWORD pad = input ? INPUT_PAD : MIX_PAD;
    const UWORD src = input ? INPUT_SRC : MIX_SRC;
    const bool right = stereo && rightSide;
    char preamp[NAME_SIZE] = {};
    char digital[NAME_SIZE] = {};
    switch (source.mSourceType)
    {
    case SOURCE_RERIDODO_INPUT:
        if (socket < LOCAL_ANALOGUE_INPUTS)
        {
            snprintf(preamp, sizeof(preamp), "ReridOdo Analogue Input, Number %02d", socket + 1);
        }
        break;
    case SOURCE_QSNAKE_1_INPUT:
    case SOURCE_QSNAKE_2_INPUT:
    {
        // The second half of the expander link carries sockets 33 on.
        const bool second = source.mSourceType == SOURCE_QSNAKE_2_INPUT;
        snprintf(preamp, sizeof(preamp), "ReridOdo QSnake Analogue Input, Number %02d", socket + (second ? 33 : 1));
        snprintf(digital, sizeof(digital), "ReridOdo QSnake Digital Input, Number %02d",
                 socket / 2 + (second ? 17 : 1));
        break;
    }
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
    {
        static const char* const PREAMPS[3] = {"ReridOdo Port B QSnake Analogue Input, Slot 1, Number %02d",
                                               "ReridOdo Port B QSnake Analogue Input, Slot 2 Number %02d",
                                               "ReridOdo Port B QSnake Analogue Input, Slot 3, Number %02d"};
        const UBYTE slot = UBYTE(source.mSourceType - SOURCE_IO_MODULE_1_INPUT);
        if (cPortBPlusAESOptionCard::IsAESCard(GetIOSlotCardID(slot)))
        {
            // An AES card has no preamps, only the converters of its pairs.
            LinkIOPortDigitalInput(slot, socket, remove, src, channel);
            break;
        }
        snprintf(preamp, sizeof(preamp), PREAMPS[slot], socket + 1);
        snprintf(digital, sizeof(digital), "ReridOdo Port B QSnake Digital Input, Slot %d, Number %02d", slot + 1,
                 socket / 2 + 1);
        break;
    }
    default:
        // The gigabit card, and every source that is not a socket, has no
        // preamp of the rack's.
        break;
    }
    if (preamp[0])
    {
        if (right)
        {
            // The right preamp follows the left channel's values.
            LinkFromSelector(preamp, UWORD(gain + channel), 1, remove);
            LinkFromSelector(preamp, UWORD(phantom + channel), 3, remove);
            LinkFromSelector(preamp, UWORD(pad + channel), 4, remove);
        }
        else
        {
            Link(preamp, 1, UWORD(gain + channel), ENGINE, remove);
            Link(preamp, 3, UWORD(phantom + channel), ENGINE, remove);
            Link(preamp, 4, UWORD(pad + channel), ENGINE, remove);
            LinkDigitalAttenuator(preamp, type, channel, remove);
            if (input)
            {
                LinkDirectOutput(preamp, channel, remove);
            }
        }
    }
    if (digital[0])
    {
        Link(digital, 0, UWORD(src + channel), ENGINE, remove);
    }
    if (!remove && channel == mSelectedChannel && type == mSelectedChannelType)
    {
        mPreAmpRefreshPending = true;
    }
}

void cChannelSelector::LinkCommand(const char* source, UWORD sourceMethod, const char* destination,
                                   UWORD destinationMethod, bool remove)
{
    if (!gSystemBuilder)
    {
        return;
    }
    sParameterLinkingCommand command;
    snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s", source);
    snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", destination);
    command.mSourceParam = sourceMethod;
    command.mDestParam = destinationMethod;
    command.mRemove = remove;
    command.mCallBackFunction = [](sParameterLinkingCommand*) {};
    gSystemBuilder->AddLinkCommandToList(command, false);
}

void cChannelSelector::LinkDigitalAttenuator(const char* preamp, eChannelType type, UBYTE channel, bool remove)
{
    // The preamp's gain compensation delta reaches the channel's trim.
    char attenuator[NAME_SIZE];
    if (type == INPUT_CHANNEL)
    {
        snprintf(attenuator, sizeof(attenuator), "Digital Attenuator Input Channel %02d", channel + 1);
    }
    else if (type == MIX_CHANNEL)
    {
        const int stripType = mMixerConfig.GetChannelStripTypeFromMixNumber(channel);
        switch (stripType)
        {
        case 2:
        case 3:
        case 4:
        case 5:
        case 8:
        case 10:
        case 11:
            break;
        case 0:
        case 17:
        case 18:
            return;
        default:
            TRACE_ERROR("Invalid Channel strip type: %d,  ChannelNumber: %d", stripType, int(channel));
            return;
        }
        snprintf(attenuator, sizeof(attenuator), "Digital Attenuator, %s Channel %02d %s",
                 mMixerConfig.GetChannelStripTypeNameFromMixNumber(channel),
                 mMixerConfig.GetChannelStripTypeNumberFromMixNumber(channel) + 1,
                 mMixerConfig.GetChannelStripStereoSideNameFromMixNumber(channel));
    }
    else
    {
        TRACE_ERROR("Invalid Channel type: %d", int(type));
        return;
    }
    LinkCommand(preamp, UWORD(PARAMETER_BASE + PREAMP_COMPENSATION_DELTA), attenuator, ATTENUATOR_COMPENSATION_DELTA,
                remove);
}

UBYTE cChannelSelector::GetIOSlotCardID(UBYTE slot) const
{
    return mIOSlots ? mIOSlots->GetCardID(slot) : UBYTE(cPortBPlusManager::NO_CARD);
}

void cChannelSelector::LinkIOPortDigitalInput(UBYTE slot, int socket, bool remove, UWORD block, UBYTE channel)
{
    // Two sockets on the smallest card, six on the largest.
    const int sockets = 2 * (GetIOSlotCardID(slot) - cPortBPlusAESOptionCard::FIRST_CARD_ID + 1);
    if (socket >= sockets)
    {
        return;
    }
    char card[NAME_SIZE];
    snprintf(card, sizeof(card), "Port B Plus AES Option Card, %02d", slot + 1);
    Link(card, UWORD(1 + socket / 2), UWORD(block + channel), ENGINE, remove);
}

void cChannelSelector::LinkDirectOutput(const char* preamp, UBYTE channel, bool remove)
{
    // The direct output follows the preamp's gain to keep its level.
    char directOutput[NAME_SIZE];
    snprintf(directOutput, sizeof(directOutput), "Direct Output, Input Channel %02d", channel + 1);
    LinkCommand(preamp, UWORD(PARAMETER_BASE + 1), directOutput, DIRECT_OUTPUT_PREAMP_GAIN, remove);
}
