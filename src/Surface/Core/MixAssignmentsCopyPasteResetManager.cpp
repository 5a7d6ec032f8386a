#include "Surface/Core/MixAssignmentsCopyPasteResetManager.h"

#include "AES-Standards/Convert.h"
#include "Surface/Core/BankSwitcherManager.h"
#include "Surface/Core/MixStrip.h"
#include "Surface/Core/StripAuxChannel.h"
#include "Surface/Core/StripFXReturnChannel.h"
#include "Surface/Core/StripGroupChannel.h"
#include "Surface/Core/StripInputChannel.h"
#include "Surface/Core/SurfaceChannels.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace
{
constexpr int NUMBER_OF_MIXES = 64;
constexpr int SEND_LENGTH = 6;
constexpr int GROUP_BLOCK_LENGTH = NUMBER_OF_MIXES;
// Main assign, main mono assign, pan, image control 2, LCR mode, divergence,
// LFE send and non-LFE level.
constexpr int MAIN_BLOCK_LENGTH = 13;
constexpr int DCA_BLOCK_LENGTH = cChannelStripControl::NUMBER_OF_DCAS;
constexpr UWORD PAN_CENTRE = 37;
constexpr UWORD DIVERGENCE_DEFAULT = 74;
constexpr UWORD GAIN_FLOOR_WORD = 0;
constexpr UWORD ZERO_DB_WORD = 0x8000;
// Offset of a status byte in a paste request: the request has two more header bytes.
constexpr int PASTE_BODY_SHIFT = cMixAssignmentsCopyPasteResetManager::PASTE_HEADER_LENGTH -
                                 cMixAssignmentsCopyPasteResetManager::STATUS_PREFIX_LENGTH;

bool IsAuxType(eChannelStripType type)
{
    return type >= MONO_AUX_CHANNEL && type <= STEREO_FX_SEND_CHANNEL;
}

bool IsGroupType(eChannelStripType type)
{
    return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL;
}

bool IsMatrixType(eChannelStripType type)
{
    return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL;
}

// The mix numbers of the aux-type or of the matrix-type mixes, ascending.
std::vector<UBYTE> MixNumbers(const cChannelStripControl& strip, bool matrix)
{
    std::vector<UBYTE> mixes;
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        const eChannelStripType type = strip.GetMixType(UBYTE(mix));
        if (matrix ? IsMatrixType(type) : IsAuxType(type))
        {
            mixes.push_back(UBYTE(mix));
        }
    }
    return mixes;
}
} // namespace

cMixAssignmentsCopyPasteResetManager::cMixAssignmentsCopyPasteResetManager(
    cBankSwitcherManager* bankSwitcherManager, cSurfaceChannels* surfaceChannels,
    const sInputConfigurationSettings& inputConfiguration)
    : cNetObject(OBJECT_NAME, 0), mBankSwitcherManager(bankSwitcherManager), mSurfaceChannels(surfaceChannels)
{
    NewInputConfiguration(inputConfiguration);
}

cMixAssignmentsCopyPasteResetManager::~cMixAssignmentsCopyPasteResetManager()
{
    Unregister();
}

void cMixAssignmentsCopyPasteResetManager::NewInputConfiguration(const sInputConfigurationSettings& inputConfiguration)
{
    mInputConfiguration = inputConfiguration;
    const sIPStereoConfigurationData& pairs = mInputConfiguration.mIPStereoConfigurationData;
    int stereoPairs = 0;
    for (int pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
    {
        stereoPairs += pairs.IsStereo(pair) ? 1 : 0;
    }
    mNumberOfInputStrips = MAX_INPUT_STRIPS - stereoPairs;
    std::memset(mFirstInputChannels, 0, sizeof(mFirstInputChannels));
    for (int strip = 1; strip < mNumberOfInputStrips; ++strip)
    {
        const UBYTE previous = mFirstInputChannels[strip - 1];
        mFirstInputChannels[strip] = UBYTE(previous + (pairs.IsStereo(previous / 2) ? 2 : 1));
    }
}

UBYTE cMixAssignmentsCopyPasteResetManager::GetFirstInputChannel(int strip) const
{
    return strip >= 0 && strip < mNumberOfInputStrips ? mFirstInputChannels[strip] : 0;
}

void cMixAssignmentsCopyPasteResetManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        ResetStatus(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

cChannelStripControl* cMixAssignmentsCopyPasteResetManager::FindStrip(eChannelStripType type, UBYTE number) const
{
    cChannelStripControl* strip = mSurfaceChannels ? mSurfaceChannels->GetChannel(type, number) : nullptr;
    const bool matches = strip && strip->GetStripType() == type &&
                         (type != INPUT_CHANNEL || dynamic_cast<cStripInputChannel*>(strip)) &&
                         (type != FX_RETURN_CHANNEL || dynamic_cast<cStripFXReturnChannel*>(strip)) &&
                         (!IsGroupType(type) || dynamic_cast<cStripGroupChannel*>(strip)) &&
                         (!IsAuxType(type) || dynamic_cast<cStripAuxChannel*>(strip)) &&
                         (!IsMatrixType(type) || dynamic_cast<cMixStrip*>(strip));
    if (!matches)
    {
        TRACE_ERROR("No strip of channel type %d number %d for mix assignments", int(type), int(number));
        return nullptr;
    }
    return strip;
}

std::vector<cChannelStripControl*> cMixAssignmentsCopyPasteResetManager::GetAllAudioChannelStrips() const
{
    const struct
    {
        eChannelStripType mType;
        int mCount;
    } lists[] = {{INPUT_CHANNEL, 128},       {FX_RETURN_CHANNEL, 16},      {MONO_GROUP_CHANNEL, 64},
                 {STEREO_GROUP_CHANNEL, 64}, {MONO_AUX_CHANNEL, 64},       {STEREO_AUX_CHANNEL, 64},
                 {MONO_FX_SEND_CHANNEL, 16}, {STEREO_FX_SEND_CHANNEL, 16}, {MAIN_CHANNEL, 6},
                 {MONO_MATRIX_CHANNEL, 64},  {STEREO_MATRIX_CHANNEL, 32}};
    std::vector<cChannelStripControl*> strips;
    if (!mSurfaceChannels)
    {
        return strips;
    }
    for (const auto& list : lists)
    {
        for (int number = 0; number < list.mCount; ++number)
        {
            cChannelStripControl* strip = mSurfaceChannels->GetChannel(list.mType, UBYTE(number));
            // A stereo input pair answers for both its inputs: it is listed once.
            if (strip && strip->GetStripType() == list.mType &&
                std::find(strips.begin(), strips.end(), strip) == strips.end())
            {
                strips.push_back(strip);
            }
        }
    }
    return strips;
}

template <typename tStrip> int cMixAssignmentsCopyPasteResetManager::SourceStatusLength(const tStrip& strip)
{
    const int sends = int(MixNumbers(strip, false).size() + MixNumbers(strip, true).size());
    return STATUS_PREFIX_LENGTH + GROUP_BLOCK_LENGTH + SEND_LENGTH * sends + MAIN_BLOCK_LENGTH + DCA_BLOCK_LENGTH;
}

template <typename tStrip>
void cMixAssignmentsCopyPasteResetManager::WriteSourceStatus(const tStrip& strip, cTVNetMessage& reply)
{
    int offset = STATUS_PREFIX_LENGTH;
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        reply.SetDataBufferUBYTE(BoolToUBYTE(strip.GetGroupAssign(UBYTE(mix))), offset++);
    }
    auto send = [&](bool on, UWORD level, UWORD pan, bool pre)
    {
        reply.SetDataBufferUBYTE(BoolToUBYTE(on), offset);
        reply.SetDataBufferUWORD(level, offset + 1);
        reply.SetDataBufferUWORD(pan, offset + 3);
        reply.SetDataBufferUBYTE(BoolToUBYTE(pre), offset + 5);
        offset += SEND_LENGTH;
    };
    for (UBYTE mix : MixNumbers(strip, false))
    {
        send(strip.GetAuxSendOn(mix), strip.GetAuxSendLevel(mix), strip.GetAuxSendPan(mix), strip.GetAuxSendPre(mix));
    }
    for (UBYTE mix : MixNumbers(strip, true))
    {
        send(strip.GetMatrixOn(mix), strip.GetMatrixLevel(mix), strip.GetMatrixPan(mix), strip.GetMatrixPre(mix));
    }
    reply.SetDataBufferUBYTE(BoolToUBYTE(strip.GetMainAssign()), offset);
    reply.SetDataBufferUBYTE(BoolToUBYTE(strip.GetMainMonoAssign()), offset + 1);
    reply.SetDataBufferUWORD(strip.GetImageControl1(), offset + 2);
    reply.SetDataBufferUWORD(strip.GetImageControl2(), offset + 4);
    reply.SetDataBufferUBYTE(strip.GetMainLCRMode(), offset + 6);
    reply.SetDataBufferUWORD(strip.GetMainDivergence(), offset + 7);
    reply.SetDataBufferUWORD(strip.GetMainLFESend(), offset + 9);
    reply.SetDataBufferUWORD(strip.GetMainNonLFELevel(), offset + 11);
    offset += MAIN_BLOCK_LENGTH;
    for (int dca = 0; dca < DCA_BLOCK_LENGTH; ++dca)
    {
        reply.SetDataBufferUBYTE(BoolToUBYTE(strip.GetDCAAssign(UBYTE(dca))), offset++);
    }
}

template <typename tStrip>
void cMixAssignmentsCopyPasteResetManager::ReadSourceStatus(tStrip& strip, const cTVNetMessage& message, int offset)
{
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        strip.SetGroupAssign(UBYTEToBool(message.GetDataBufferUBYTE(offset++)), UBYTE(mix));
    }
    for (UBYTE mix : MixNumbers(strip, false))
    {
        strip.SetAuxAssign(UBYTEToBool(message.GetDataBufferUBYTE(offset)), mix);
        strip.SetAuxGain(message.GetDataBufferUWORD(offset + 1), mix);
        strip.SetAuxPan(message.GetDataBufferUWORD(offset + 3), mix);
        strip.SetAuxPre(UBYTEToBool(message.GetDataBufferUBYTE(offset + 5)), mix);
        offset += SEND_LENGTH;
    }
    for (UBYTE mix : MixNumbers(strip, true))
    {
        strip.SetMatrixAssign(UBYTEToBool(message.GetDataBufferUBYTE(offset)), mix);
        strip.SetMatrixGain(message.GetDataBufferUWORD(offset + 1), mix);
        strip.SetMatrixPan(message.GetDataBufferUWORD(offset + 3), mix);
        strip.SetMatrixPre(UBYTEToBool(message.GetDataBufferUBYTE(offset + 5)), mix);
        offset += SEND_LENGTH;
    }
    const bool mainAssign = UBYTEToBool(message.GetDataBufferUBYTE(offset));
    const bool mainMonoAssign = UBYTEToBool(message.GetDataBufferUBYTE(offset + 1));
    const UWORD pan = message.GetDataBufferUWORD(offset + 2);
    const UWORD imageControl2 = message.GetDataBufferUWORD(offset + 4);
    const UBYTE lcrMode = message.GetDataBufferUBYTE(offset + 6);
    const UWORD divergence = message.GetDataBufferUWORD(offset + 7);
    const UWORD lfeSend = message.GetDataBufferUWORD(offset + 9);
    const UWORD nonLFELevel = message.GetDataBufferUWORD(offset + 11);
    offset += MAIN_BLOCK_LENGTH;
    strip.SetMainAssign(mainAssign);
    switch (strip.GetMainMixMode())
    {
    case MAIN_MIX_MODE_LR_M:
        strip.SetMainMonoAssign(mainMonoAssign);
        strip.SetMainPan(pan);
        break;
    case MAIN_MIX_MODE_5P1:
        strip.SetMainPan(pan);
        strip.SetImageControl2(imageControl2);
        strip.SetMainLCRMode(lcrMode);
        strip.SetMainDivergence(divergence);
        strip.SetMainLFESend(lfeSend);
        strip.SetMainNonLFELevel(nonLFELevel);
        break;
    case MAIN_MIX_MODE_LCR_PLUS:
        strip.SetMainPan(pan);
        strip.SetMainLCRMode(lcrMode);
        strip.SetMainDivergence(divergence);
        break;
    default:
        strip.SetMainPan(pan);
        break;
    }
    for (int dca = 0; dca < DCA_BLOCK_LENGTH; ++dca)
    {
        strip.SetDCAAssign(UBYTEToBool(message.GetDataBufferUBYTE(offset++)), UBYTE(dca));
    }
}

void cMixAssignmentsCopyPasteResetManager::ResetMainLevels(cChannelStripControl& strip, UBYTE lcrMode)
{
    strip.SetMainGain(GAIN_FLOOR_WORD);
    strip.SetMainPan(PAN_CENTRE);
    const eMainMixMode mode = strip.GetMainMixMode();
    if (mode == MAIN_MIX_MODE_5P1)
    {
        strip.SetImageControl2(0);
        strip.SetMainLCRMode(lcrMode);
        strip.SetMainDivergence(DIVERGENCE_DEFAULT);
        strip.SetMainLFESend(GAIN_FLOOR_WORD);
        strip.SetMainNonLFELevel(ZERO_DB_WORD);
    }
    else if (mode == MAIN_MIX_MODE_LCR_PLUS)
    {
        strip.SetMainLCRMode(lcrMode);
        strip.SetMainDivergence(DIVERGENCE_DEFAULT);
    }
}

void cMixAssignmentsCopyPasteResetManager::ResetMain(UBYTE main) const
{
    auto assignToMain = [main](cChannelStripControl& strip, bool on)
    { strip.UsingMainMonoAssign(main) ? strip.SetMainMonoAssign(on) : strip.SetMainAssign(on); };
    ForEachMatrixSource(
        [&](auto& source)
        {
            using tSource = std::decay_t<decltype(source)>;
            if constexpr (std::is_same<tSource, cStripInputChannel>::value)
            {
                assignToMain(source, true);
                ResetMainLevels(source, source.IsStereo() ? 0 : 1);
            }
            else if constexpr (std::is_same<tSource, cStripFXReturnChannel>::value)
            {
                assignToMain(source, true);
                ResetMainLevels(source, 0);
            }
        });
    for (cMixStrip* group : GetAllGroupChannelStrips())
    {
        assignToMain(*group, false);
    }
}

template <typename tStrip> void cMixAssignmentsCopyPasteResetManager::ResetSource(tStrip& strip, UBYTE lcrMode)
{
    for (int mix = 0; mix < NUMBER_OF_MIXES; ++mix)
    {
        strip.SetGroupAssign(false, UBYTE(mix));
    }
    // An FX return does not feed the FX send it returns: that send stays off.
    const bool fxReturn = std::is_same<tStrip, cStripFXReturnChannel>::value;
    int fxSend = 0;
    bool secondOfPair = false;
    for (UBYTE mix : MixNumbers(strip, false))
    {
        const eChannelStripType type = strip.GetMixType(mix);
        bool on = true;
        if (fxReturn && (type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL))
        {
            on = fxSend != strip.GetStripNumber();
            if (type == MONO_FX_SEND_CHANNEL || secondOfPair)
            {
                ++fxSend;
            }
            secondOfPair = type == STEREO_FX_SEND_CHANNEL && !secondOfPair;
        }
        strip.SetAuxAssign(on, mix);
        strip.SetAuxGain(GAIN_FLOOR_WORD, mix);
        strip.SetAuxPan(PAN_CENTRE, mix);
    }
    for (UBYTE mix : MixNumbers(strip, true))
    {
        strip.SetMatrixAssign(true, mix);
        strip.SetMatrixGain(GAIN_FLOOR_WORD, mix);
        strip.SetMatrixPan(PAN_CENTRE, mix);
    }
    const eMainMixMode mode = strip.GetMainMixMode();
    const bool mainOn = mode >= MAIN_MIX_MODE_LR && mode <= MAIN_MIX_MODE_LCR_PLUS;
    strip.SetMainAssign(mainOn);
    strip.SetMainMonoAssign(mainOn);
    ResetMainLevels(strip, lcrMode);
    for (int dca = 0; dca < DCA_BLOCK_LENGTH; ++dca)
    {
        strip.SetDCAAssign(false, UBYTE(dca));
    }
}

void cMixAssignmentsCopyPasteResetManager::WriteDCAStatus(UBYTE dca, cTVNetMessage& reply) const
{
    int offset = STATUS_PREFIX_LENGTH;
    for (const cChannelStripControl* strip : GetAllAudioChannelStrips())
    {
        reply.SetDataBufferUBYTE(BoolToUBYTE(strip->GetDCAAssign(dca)), offset++);
    }
}

void cMixAssignmentsCopyPasteResetManager::ReadDCAStatus(UBYTE dca, const cTVNetMessage& message, int offset) const
{
    for (cChannelStripControl* strip : GetAllAudioChannelStrips())
    {
        strip->SetDCAAssign(UBYTEToBool(message.GetDataBufferUBYTE(offset++)), dca);
    }
}

std::vector<cMixStrip*> cMixAssignmentsCopyPasteResetManager::GetAllGroupChannelStrips() const
{
    std::vector<cMixStrip*> groups;
    for (eChannelStripType type : {MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL})
    {
        for (int number = 0; number < NUMBER_OF_MIXES && mSurfaceChannels; ++number)
        {
            auto* group = dynamic_cast<cMixStrip*>(mSurfaceChannels->GetChannel(type, UBYTE(number)));
            if (group && group->GetStripType() == type)
            {
                groups.push_back(group);
            }
        }
    }
    return groups;
}

int cMixAssignmentsCopyPasteResetManager::GroupStatusLength() const
{
    return STATUS_PREFIX_LENGTH + mNumberOfInputStrips + cStripGroupChannel::NUMBER_OF_FX_RETURN_ENTRIES;
}

void cMixAssignmentsCopyPasteResetManager::WriteGroupStatus(const cStripGroupChannel& group, cTVNetMessage& reply) const
{
    int offset = STATUS_PREFIX_LENGTH;
    for (int input = 0; input < mNumberOfInputStrips; ++input)
    {
        reply.SetDataBufferUBYTE(BoolToUBYTE(group.GetInputAssign(mFirstInputChannels[input])), offset++);
    }
    for (int entry = 0; entry < cStripGroupChannel::NUMBER_OF_FX_RETURN_ENTRIES; ++entry)
    {
        reply.SetDataBufferUBYTE(BoolToUBYTE(group.GetFXReturnAssign(UBYTE(entry))), offset++);
    }
}

void cMixAssignmentsCopyPasteResetManager::ReadGroupStatus(cStripGroupChannel& group, const cTVNetMessage& message,
                                                           int offset) const
{
    for (int input = 0; input < mNumberOfInputStrips; ++input)
    {
        group.SetInputAssign(UBYTEToBool(message.GetDataBufferUBYTE(offset++)), mFirstInputChannels[input]);
    }
    for (int entry = 0; entry < cStripGroupChannel::NUMBER_OF_FX_RETURN_ENTRIES; ++entry)
    {
        group.SetFXReturnAssign(UBYTEToBool(message.GetDataBufferUBYTE(offset++)), UBYTE(entry));
    }
}

void cMixAssignmentsCopyPasteResetManager::ResetGroup(cStripGroupChannel& group) const
{
    for (int input = 0; input < mNumberOfInputStrips; ++input)
    {
        group.SetInputAssign(false, mFirstInputChannels[input]);
    }
    for (int entry = 0; entry < cStripGroupChannel::NUMBER_OF_FX_RETURN_ENTRIES; ++entry)
    {
        group.SetFXReturnAssign(false, UBYTE(entry));
    }
}

template <typename tVisit> void cMixAssignmentsCopyPasteResetManager::ForEachAuxSource(tVisit visit) const
{
    for (int input = 0; input < mNumberOfInputStrips; ++input)
    {
        visit(INPUT_CHANNEL, mFirstInputChannels[input]);
    }
    for (int entry = 0; entry < cStripAuxChannel::NUMBER_OF_FX_RETURN_ENTRIES; ++entry)
    {
        visit(FX_RETURN_CHANNEL, UBYTE(entry));
    }
    for (const cMixStrip* group : GetAllGroupChannelStrips())
    {
        visit(MONO_GROUP_CHANNEL, group->GetBusNumber());
    }
}

int cMixAssignmentsCopyPasteResetManager::AuxStatusLength() const
{
    int sends = 0;
    ForEachAuxSource([&sends](eChannelStripType, UBYTE) { ++sends; });
    return STATUS_PREFIX_LENGTH + SEND_LENGTH * sends;
}

void cMixAssignmentsCopyPasteResetManager::WriteAuxStatus(const cStripAuxChannel& aux, cTVNetMessage& reply) const
{
    int offset = STATUS_PREFIX_LENGTH;
    ForEachAuxSource(
        [&](eChannelStripType source, UBYTE index)
        {
            cStripAuxChannel::sSendValues send;
            aux.GetSourceSend(source, index, send);
            reply.SetDataBufferUBYTE(BoolToUBYTE(send.mAssign), offset);
            reply.SetDataBufferUWORD(send.mLevel, offset + 1);
            reply.SetDataBufferUWORD(send.mPan, offset + 3);
            reply.SetDataBufferUBYTE(BoolToUBYTE(send.mPre), offset + 5);
            offset += SEND_LENGTH;
        });
}

void cMixAssignmentsCopyPasteResetManager::ReadAuxStatus(cStripAuxChannel& aux, const cTVNetMessage& message,
                                                         int offset) const
{
    ForEachAuxSource(
        [&](eChannelStripType source, UBYTE index)
        {
            const cStripAuxChannel::sSendValues send = {
                UBYTEToBool(message.GetDataBufferUBYTE(offset)), message.GetDataBufferUWORD(offset + 1),
                message.GetDataBufferUWORD(offset + 3), UBYTEToBool(message.GetDataBufferUBYTE(offset + 5))};
            aux.SetSourceSend(source, index, send, true);
            offset += SEND_LENGTH;
        });
}

void cMixAssignmentsCopyPasteResetManager::ResetAux(cStripAuxChannel& aux) const
{
    // An FX send does not take the return of its own effect.
    const int ownEntry = aux.IsFXSend() ? 2 * aux.GetFXChannelNumber() : -2;
    ForEachAuxSource(
        [&](eChannelStripType source, UBYTE index)
        {
            const bool own = source == FX_RETURN_CHANNEL && (index == ownEntry || index == ownEntry + 1);
            aux.SetSourceSend(source, index, {!own, GAIN_FLOOR_WORD, PAN_CENTRE, false}, false);
        });
}

template <typename tVisit> void cMixAssignmentsCopyPasteResetManager::ForEachMatrixSource(tVisit visit) const
{
    if (!mSurfaceChannels)
    {
        return;
    }
    const cChannelStripControl* previous = nullptr;
    for (int input = 0; input < 128; ++input)
    {
        // A stereo input pair answers for both its inputs: it is visited once.
        auto* strip = dynamic_cast<cStripInputChannel*>(mSurfaceChannels->GetChannel(INPUT_CHANNEL, UBYTE(input)));
        if (strip && strip != previous)
        {
            visit(*strip);
            previous = strip;
        }
    }
    for (int number = 0; number < 16; ++number)
    {
        if (auto* strip =
                dynamic_cast<cStripFXReturnChannel*>(mSurfaceChannels->GetChannel(FX_RETURN_CHANNEL, UBYTE(number))))
        {
            visit(*strip);
        }
    }
    for (cMixStrip* group : GetAllGroupChannelStrips())
    {
        visit(*group);
    }
    const struct
    {
        eChannelStripType mType;
        int mCount;
    } buses[] = {{MONO_AUX_CHANNEL, NUMBER_OF_MIXES}, {STEREO_AUX_CHANNEL, NUMBER_OF_MIXES}, {MAIN_CHANNEL, 6}};
    for (const auto& list : buses)
    {
        for (int number = 0; number < list.mCount; ++number)
        {
            auto* strip = dynamic_cast<cMixStrip*>(mSurfaceChannels->GetChannel(list.mType, UBYTE(number)));
            if (strip && strip->GetStripType() == list.mType)
            {
                visit(*strip);
            }
        }
    }
}

int cMixAssignmentsCopyPasteResetManager::MatrixStatusLength() const
{
    int sources = 0;
    ForEachMatrixSource([&sources](auto&) { ++sources; });
    return STATUS_PREFIX_LENGTH + SEND_LENGTH * sources;
}

void cMixAssignmentsCopyPasteResetManager::WriteMatrixStatus(const cMixStrip& matrix, cTVNetMessage& reply) const
{
    const UBYTE m = matrix.GetBusNumber();
    int offset = STATUS_PREFIX_LENGTH;
    ForEachMatrixSource(
        [&](auto& source)
        {
            reply.SetDataBufferUBYTE(BoolToUBYTE(source.GetMatrixOn(m)), offset);
            reply.SetDataBufferUWORD(source.GetMatrixLevel(m), offset + 1);
            // A mono matrix has no pan: its copy carries the centre.
            reply.SetDataBufferUWORD(matrix.IsStereo() ? source.GetMatrixPan(m) : PAN_CENTRE, offset + 3);
            reply.SetDataBufferUBYTE(BoolToUBYTE(source.GetMatrixPre(m)), offset + 5);
            offset += SEND_LENGTH;
        });
}

void cMixAssignmentsCopyPasteResetManager::ReadMatrixStatus(const cMixStrip& matrix, const cTVNetMessage& message,
                                                            int offset) const
{
    const UBYTE m = matrix.GetBusNumber();
    ForEachMatrixSource(
        [&](auto& source)
        {
            source.SetMatrixAssign(UBYTEToBool(message.GetDataBufferUBYTE(offset)), m);
            source.SetMatrixGain(message.GetDataBufferUWORD(offset + 1), m);
            source.SetMatrixPan(message.GetDataBufferUWORD(offset + 3), m);
            source.SetMatrixPre(UBYTEToBool(message.GetDataBufferUBYTE(offset + 5)), m);
            offset += SEND_LENGTH;
        });
}

void cMixAssignmentsCopyPasteResetManager::ResetMatrix(const cMixStrip& matrix) const
{
    const UBYTE m = matrix.GetBusNumber();
    ForEachMatrixSource(
        [&](auto& source)
        {
            source.SetMatrixAssign(true, m);
            source.SetMatrixGain(GAIN_FLOOR_WORD, m);
            source.SetMatrixPan(PAN_CENTRE, m);
        });
}

void cMixAssignmentsCopyPasteResetManager::GetStatus(const cTVNetMessage& request)
{
    if (!HasParameterData(request, REQUEST_LENGTH, GetName()))
    {
        return;
    }
    const eChannelStripType type = eChannelStripType(request.GetDataBufferUBYTE(0));
    const UBYTE number = request.GetDataBufferUBYTE(1);
    mRequestedType = type;
    mRequestedNumber = number;
    cChannelStripControl* strip = nullptr;
    if (!CanCopyPasteChannelType(type))
    {
        TRACE_ERROR("Cannot Copy mix assignments for channel type %d", int(type));
    }
    else
    {
        strip = FindStrip(type, number);
    }
    if (!strip)
    {
        SendEmptyReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    UWORD length = SOURCE_STATUS_LENGTH;
    if (type == DCA_CHANNEL)
    {
        length = UWORD(STATUS_PREFIX_LENGTH + GetAllAudioChannelStrips().size());
    }
    else if (IsGroupType(type))
    {
        length = UWORD(GroupStatusLength());
    }
    else if (IsAuxType(type))
    {
        length = UWORD(AuxStatusLength());
    }
    else if (IsMatrixType(type))
    {
        length = UWORD(MatrixStatusLength());
    }
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, length);
    // What the layout leaves unused goes out as zeros.
    for (int i = 0; i < length; ++i)
    {
        mReplyMessage.SetDataBufferUBYTE(0, i);
    }
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(mRequestedType), 1);
    mReplyMessage.SetDataBufferUBYTE(mRequestedNumber, 2);
    if (auto* input = dynamic_cast<cStripInputChannel*>(strip))
    {
        WriteSourceStatus(*input, mReplyMessage);
    }
    else if (auto* fxReturn = dynamic_cast<cStripFXReturnChannel*>(strip))
    {
        WriteSourceStatus(*fxReturn, mReplyMessage);
    }
    else if (auto* group = dynamic_cast<cStripGroupChannel*>(strip))
    {
        WriteGroupStatus(*group, mReplyMessage);
    }
    else if (auto* aux = dynamic_cast<cStripAuxChannel*>(strip))
    {
        WriteAuxStatus(*aux, mReplyMessage);
    }
    else if (IsMatrixType(type))
    {
        WriteMatrixStatus(*static_cast<cMixStrip*>(strip), mReplyMessage);
    }
    else
    {
        WriteDCAStatus(number, mReplyMessage);
    }
    SyscallSendMessage(mReplyMessage);
}

void cMixAssignmentsCopyPasteResetManager::SetStatus(const cTVNetMessage& message)
{
    if (!HasParameterData(message, PASTE_HEADER_LENGTH, GetName()))
    {
        return;
    }
    if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        TRACE_ERROR("Version number mismatch");
        return;
    }
    const eChannelStripType target = eChannelStripType(message.GetDataBufferUBYTE(1));
    const UBYTE number = message.GetDataBufferUBYTE(2);
    const eChannelStripType source = eChannelStripType(message.GetDataBufferUBYTE(3));
    if (!CanCopyPasteChannelType(target))
    {
        TRACE_ERROR("Cannot Paste mix assignments for channel type %d", int(target));
        return;
    }
    if (!AreCompatibleChannelTypes(target, source))
    {
        TRACE_ERROR("Mix assignments for channel type %d are not compatible with channel type %d", int(target),
                    int(source));
        return;
    }
    cChannelStripControl* strip = FindStrip(target, number);
    if (!strip)
    {
        return;
    }
    auto* input = dynamic_cast<cStripInputChannel*>(strip);
    auto* fxReturn = dynamic_cast<cStripFXReturnChannel*>(strip);
    auto* group = dynamic_cast<cStripGroupChannel*>(strip);
    auto* aux = dynamic_cast<cStripAuxChannel*>(strip);
    int needed = 0;
    if (input)
    {
        needed = SourceStatusLength(*input);
    }
    else if (fxReturn)
    {
        needed = SourceStatusLength(*fxReturn);
    }
    else if (group)
    {
        needed = GroupStatusLength();
    }
    else if (aux)
    {
        needed = AuxStatusLength();
    }
    else if (IsMatrixType(target))
    {
        needed = MatrixStatusLength();
    }
    else
    {
        needed = int(STATUS_PREFIX_LENGTH + GetAllAudioChannelStrips().size());
    }
    if (message.GetLength() < needed + PASTE_BODY_SHIFT)
    {
        TRACE_ERROR("Mix assignments paste too short: %d bytes, needs %d", message.GetLength(),
                    needed + PASTE_BODY_SHIFT);
        return;
    }
    if (input)
    {
        ReadSourceStatus(*input, message, PASTE_HEADER_LENGTH);
    }
    else if (fxReturn)
    {
        ReadSourceStatus(*fxReturn, message, PASTE_HEADER_LENGTH);
    }
    else if (group)
    {
        ReadGroupStatus(*group, message, PASTE_HEADER_LENGTH);
    }
    else if (aux)
    {
        ReadAuxStatus(*aux, message, PASTE_HEADER_LENGTH);
    }
    else if (IsMatrixType(target))
    {
        ReadMatrixStatus(*static_cast<cMixStrip*>(strip), message, PASTE_HEADER_LENGTH);
    }
    else
    {
        ReadDCAStatus(number, message, PASTE_HEADER_LENGTH);
    }
    RefreshSurface();
}

void cMixAssignmentsCopyPasteResetManager::ResetStatus(const cTVNetMessage& message)
{
    if (!HasParameterData(message, REQUEST_LENGTH, GetName()))
    {
        return;
    }
    const eChannelStripType type = eChannelStripType(message.GetDataBufferUBYTE(0));
    const UBYTE number = message.GetDataBufferUBYTE(1);
    if (!CanResetChannelType(type))
    {
        TRACE_ERROR("Cannot Reset mix assignments for channel type %d", int(type));
        return;
    }
    if (type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
    {
        // One monitor of each kind: the request's number is not used.
        for (cChannelStripControl* strip : GetAllAudioChannelStrips())
        {
            type == MONO_WEDGE_CHANNEL ? strip->SetWedgeAssign(false) : strip->SetIEMAssign(false);
        }
        RefreshSurface();
        return;
    }
    cChannelStripControl* strip = FindStrip(type, number);
    if (!strip)
    {
        return;
    }
    if (auto* input = dynamic_cast<cStripInputChannel*>(strip))
    {
        ResetSource(*input, input->IsStereo() ? 0 : 1);
    }
    else if (auto* fxReturn = dynamic_cast<cStripFXReturnChannel*>(strip))
    {
        ResetSource(*fxReturn, 0);
    }
    else if (auto* group = dynamic_cast<cStripGroupChannel*>(strip))
    {
        ResetGroup(*group);
    }
    else if (auto* aux = dynamic_cast<cStripAuxChannel*>(strip))
    {
        ResetAux(*aux);
    }
    else if (IsMatrixType(type))
    {
        ResetMatrix(*static_cast<cMixStrip*>(strip));
    }
    else if (type == MAIN_CHANNEL)
    {
        ResetMain(number);
    }
    else
    {
        for (cChannelStripControl* member : GetAllAudioChannelStrips())
        {
            member->SetDCAAssign(false, number);
        }
    }
    RefreshSurface();
}

void cMixAssignmentsCopyPasteResetManager::RefreshSurface() const
{
    if (mBankSwitcherManager)
    {
        mBankSwitcherManager->UpdateSurfaceToNewLayer();
    }
}

bool cMixAssignmentsCopyPasteResetManager::CanCopyPasteChannelType(eChannelStripType type)
{
    return (type >= INPUT_CHANNEL && type <= STEREO_FX_SEND_CHANNEL) ||
           (type >= MONO_MATRIX_CHANNEL && type <= DCA_CHANNEL);
}

bool cMixAssignmentsCopyPasteResetManager::CanResetChannelType(eChannelStripType type)
{
    return (type >= INPUT_CHANNEL && type <= MAIN_CHANNEL) ||
           (type >= MONO_MATRIX_CHANNEL && type <= STEREO_IEM_CHANNEL);
}

bool cMixAssignmentsCopyPasteResetManager::AreCompatibleChannelTypes(eChannelStripType a, eChannelStripType b)
{
    if (a > STEREO_PAFL_CHANNEL || b > STEREO_PAFL_CHANNEL)
    {
        return false;
    }
    // Inputs and FX returns share one kind of assignment; every other mix
    // takes only its own kind, mono or stereo.
    const auto family = [](eChannelStripType type) -> int
    {
        switch (type)
        {
        case INPUT_CHANNEL:
        case FX_RETURN_CHANNEL:
            return 1;
        case MONO_GROUP_CHANNEL:
        case STEREO_GROUP_CHANNEL:
            return 2;
        case MONO_AUX_CHANNEL:
        case STEREO_AUX_CHANNEL:
            return 3;
        case MONO_FX_SEND_CHANNEL:
        case STEREO_FX_SEND_CHANNEL:
            return 4;
        case MAIN_CHANNEL:
            return 5;
        case MONO_MATRIX_CHANNEL:
        case STEREO_MATRIX_CHANNEL:
            return 6;
        case DCA_CHANNEL:
            return 7;
        default:
            return 0;
        }
    };
    return family(a) != 0 && family(a) == family(b);
}
