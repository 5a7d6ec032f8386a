#include "ReridOdo/Core/ChannelGangingBase.h"

#include "AES-Standards/Convert.h"
#include "ReridOdo/Core/InputMixer.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/MixMixer.h"
#include "ReridOdo/Core/UnitIntermediate.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace
{
constexpr UBYTE INPUT_MEMBER_MASK = 0x7F;

struct sGangLink
{
    UWORD mMethod;
    bool mSync;
};

// Queues the two-way links of one block from the leader's object to the
// member's.
void QueueLinks(const QByteArray& leader, const QByteArray& member, bool remove, std::initializer_list<sGangLink> links)
{
    for (const sGangLink& link : links)
    {
        cUnitIntermediate::QueueLink(leader.constData(), link.mMethod, member.constData(), link.mMethod, remove, true,
                                     link.mSync);
    }
}

void QueueRange(const QByteArray& leader, const QByteArray& member, bool remove, UWORD first, UWORD last, bool sync)
{
    for (int method = first; method <= last; ++method)
    {
        QueueLinks(leader, member, remove, {{UWORD(method), sync}});
    }
}

// The mixer's settings that a gang ties inside the mixer: the member's take
// the leader's values. The input and mix mixers name them alike.
template <class tMixer> void SyncGangMember(tMixer& mixer, const sChannelGang::sAttributes& a, UBYTE from, UBYTE to)
{
    if (a.mFader)
    {
        mixer.SyncMainGain(from, to);
    }
    if (a.mMute)
    {
        mixer.SyncMainMute(from, to);
    }
    if (a.mPans)
    {
        mixer.SyncImageControl1(from, to);
        mixer.SyncImageControl2(from, to);
        mixer.SyncMainDivergence(from, to);
        mixer.SyncAuxPans(from, to);
        mixer.SyncMatrixPans(from, to);
    }
    if (a.mRouting)
    {
        mixer.SyncMainRouting(from, to);
    }
}

void GangTrims(const QByteArray& leader, const QByteArray& member, bool remove)
{
    QueueLinks(leader, member, remove, {{0x1000, true}});
}

void GangPolarities(const QByteArray& leader, const QByteArray& member, bool remove)
{
    QueueLinks(leader, member, remove, {{0x1001, true}});
}

void GangHPFs(const QByteArray& leader, const QByteArray& member, bool remove)
{
    QueueLinks(leader, member, remove, {{0x1000, false}, {0x1003, true}});
}

void GangPEQs(const QByteArray& leader, const QByteArray& member, bool remove, int bands)
{
    QueueRange(leader, member, remove, 0x1003, UWORD(0x1002 + bands), false);
    QueueLinks(leader, member, remove, {{0x1001, true}});
}

void GangSideChainPEQs(const QByteArray& leader, const QByteArray& member, bool remove, int bands)
{
    QueueRange(leader, member, remove, 0x1004, UWORD(0x1003 + bands), false);
    QueueLinks(leader, member, remove, {{0x1003, true}});
}

void GangGates(const QByteArray& leader, const QByteArray& member, bool remove)
{
    for (UWORD method : {0x100A, 0x1000, 0x1001, 0x1002, 0x1003, 0x1006, 0x1004, 0x1007, 0x1005, 0x1008, 0x1009})
    {
        QueueLinks(leader, member, remove, {{method, true}});
    }
}

void GangCompressors(const QByteArray& leader, const QByteArray& member, bool remove)
{
    QueueLinks(leader, member, remove, {{0x1008, true}});
    QueueRange(leader, member, remove, 0x1000, 0x1007, true);
    QueueRange(leader, member, remove, 0x1020, 0x1022, true);
    QueueRange(leader, member, remove, 0x1009, 0x101F, true);
    QueueLinks(leader, member, remove, {{0x1027, false}, {0x1028, false}, {0x1026, true}});
}

void GangDelays(const QByteArray& leader, const QByteArray& member, bool remove)
{
    QueueLinks(leader, member, remove, {{0x1000, true}, {0x1001, true}});
}

void GangGEQs(const QByteArray& leader, const QByteArray& member, bool remove)
{
    QueueRange(leader, member, remove, 0x1004, 0x101F, false);
    QueueRange(leader, member, remove, 0x103F, 0x104A, false);
    QueueLinks(leader, member, remove, {{0x1000, false}, {0x1002, false}, {0x103E, false}, {0x103D, false}});
    QueueLinks(leader, member, remove, {{0x1001, true}});
}

QByteArray InputName(const char* format, UBYTE input)
{
    return QByteArray(format).replace("%02d", QByteArray::number(input + 1).rightJustified(2, '0'));
}

QByteArray MixName(const char* format, const char* typeName, UBYTE number, const char* suffix)
{
    return QByteArray::fromStdString(QString::asprintf(format, typeName, number + 1, suffix).toStdString());
}
} // namespace

cChannelGangingBase::cChannelGangingBase(const sMixerConfigurationSettings& config)
    : cNetObject(NAME, NUMBER_OF_PARAMETERS), mConfig(config)
{
}

cChannelGangingBase::~cChannelGangingBase()
{
    Unregister();
}

bool cChannelGangingBase::IsInUse(const sChannelGang& gang, UBYTE member)
{
    return gang.mMembers[member] != sChannelGang::EMPTY;
}

bool cChannelGangingBase::ClearStereoRightHalves(sChannelGang& gang)
{
    if (gang.mStripType != INPUT_CHANNEL)
    {
        return false;
    }
    const sIPStereoConfigurationData& stereo = CurrentInputStereoConfiguration();
    bool cleared = false;
    for (UBYTE& member : gang.mMembers)
    {
        // Only the low seven bits name an input, as when linking: a pair
        // number past the 64 flags is never read.
        const UBYTE input = UBYTE(member & INPUT_MEMBER_MASK);
        if (member != sChannelGang::EMPTY && (input & 1) && stereo.IsStereo(input / 2))
        {
            member = sChannelGang::EMPTY;
            cleared = true;
        }
    }
    return cleared;
}

void cChannelGangingBase::LinkGangs()
{
    for (UBYTE gang = 0; gang < NUMBER_OF_GANGS; ++gang)
    {
        LinkGang(gang, false);
    }
}

void cChannelGangingBase::UnlinkGangs()
{
    for (UBYTE gang = 0; gang < NUMBER_OF_GANGS; ++gang)
    {
        LinkGang(gang, true);
    }
}

void cChannelGangingBase::LinkGang(UBYTE gang, bool remove)
{
    if (mPreventGangLinking || gang >= NUMBER_OF_GANGS)
    {
        return;
    }
    const sChannelGang& record = mGangs[gang];
    const bool inputs = record.mStripType == INPUT_CHANNEL;
    auto exists = [&](UBYTE number)
    { return inputs || mConfig.DoesMixChannelExist(eChannelStripType(record.mStripType), number); };
    int leader = -1;
    for (int slot = 0; slot < sChannelGang::NUMBER_OF_MEMBERS; ++slot)
    {
        if (!IsInUse(record, UBYTE(slot)))
        {
            continue;
        }
        const UBYTE number = inputs ? UBYTE(record.mMembers[slot] & INPUT_MEMBER_MASK) : record.mMembers[slot];
        if (!exists(number))
        {
            continue;
        }
        if (leader < 0)
        {
            leader = number;
            continue;
        }
        LinkProcessing(remove, record, UBYTE(leader), number);
        if (!remove && inputs)
        {
            SyncInputMembers(record, UBYTE(leader), number);
        }
        else if (!remove)
        {
            SyncMixMembers(record, UBYTE(leader), number);
        }
    }
}

void cChannelGangingBase::SyncInputMembers(const sChannelGang& gang, UBYTE leader, UBYTE member)
{
    if (mInputMixer)
    {
        SyncGangMember(*mInputMixer, gang.mAttributes, leader, member);
    }
}

void cChannelGangingBase::SyncMixMembers(const sChannelGang& gang, UBYTE leader, UBYTE member)
{
    if (!mMixMixer)
    {
        return;
    }
    const eChannelStripType type = eChannelStripType(gang.mStripType);
    const UBYTE from = mConfig.GetNumberOfMixChannel(type, leader);
    const UBYTE to = mConfig.GetNumberOfMixChannel(type, member);
    SyncGangMember(*mMixMixer, gang.mAttributes, from, to);
    if (gang.mAttributes.mRouting && type != MONO_MATRIX_CHANNEL && type != STEREO_MATRIX_CHANNEL)
    {
        mMixMixer->SyncMatrix(from, to);
    }
}

void cChannelGangingBase::LinkProcessing(bool remove, const sChannelGang& gang, UBYTE leader, UBYTE member)
{
    switch (gang.mStripType)
    {
    case INPUT_CHANNEL:
        LinkInputProcessing(remove, gang, leader, member);
        return;
    case MONO_GROUP_CHANNEL:
        LinkMixProcessing(remove, gang, leader, member, "Mono Group", "", "");
        return;
    case STEREO_GROUP_CHANNEL:
        LinkMixProcessing(remove, gang, leader, member, "Stereo Group", "Left", "Left");
        return;
    case MONO_AUX_CHANNEL:
        LinkMixProcessing(remove, gang, leader, member, "Mono Aux", "", "");
        return;
    case STEREO_AUX_CHANNEL:
        LinkMixProcessing(remove, gang, leader, member, "Stereo Aux", "Left", "Left");
        return;
    case MONO_MATRIX_CHANNEL:
        LinkMixProcessing(remove, gang, leader, member, "Mono Matrix", "", "");
        return;
    case STEREO_MATRIX_CHANNEL:
        LinkMixProcessing(remove, gang, leader, member, "Stereo Matrix", "Left", "Left");
        return;
    case MAIN_CHANNEL:
    {
        if (mConfig.mMainMixMode == MAIN_MIX_MODE_NONE)
        {
            return;
        }
        if (!mConfig.mMainsStereo)
        {
            LinkMixProcessing(remove, gang, leader, member, "Main", "", "");
            return;
        }
        // The right halves of the stereo main pairs follow their left halves.
        auto isRight = [](UBYTE main) { return main == 1 || main == 5; };
        auto suffix = [](UBYTE main) { return main == 0 || main == 4 ? "Left" : ""; };
        if (!isRight(leader) && !isRight(member))
        {
            LinkMixProcessing(remove, gang, leader, member, "Main", suffix(leader), suffix(member));
        }
        return;
    }
    case 0:
    case 12:
    case 13:
    case 14:
    case 15:
        TRACE_ERROR("Channel type cannot be ganged mChannelStripType = %d", int(gang.mStripType));
        return;
    default:
        TRACE_ERROR("Unknown mChannelStripType = %d", int(gang.mStripType));
        return;
    }
}

void cChannelGangingBase::LinkInputProcessing(bool remove, const sChannelGang& gang, UBYTE leader, UBYTE member)
{
    const sChannelGang::sAttributes& a = gang.mAttributes;
    auto names = [&](const char* format)
    { return std::make_pair(InputName(format, leader), InputName(format, member)); };
    if (a.mTrim)
    {
        const auto n = names("Digital Attenuator Input Channel %02d");
        GangTrims(n.first, n.second, remove);
    }
    if (a.mPolarity)
    {
        const auto n = names("Digital Attenuator Input Channel %02d");
        GangPolarities(n.first, n.second, remove);
    }
    if (a.mFilter)
    {
        const auto high = names("Highpass Filter Input Channel %02d");
        GangHPFs(high.first, high.second, remove);
        const auto low = names("Lowpass Filter Input Channel %02d");
        GangPEQs(low.first, low.second, remove, 1);
    }
    if (a.mGate)
    {
        const auto filter = names("SCF Gate, Input Channel %02d");
        GangSideChainPEQs(filter.first, filter.second, remove, 2);
        const auto gate = names("Gate, Input Channel %02d");
        GangGates(gate.first, gate.second, remove);
    }
    if (a.mPEQ)
    {
        const auto n = names("Parametric EQ, Input Channel %02d");
        GangPEQs(n.first, n.second, remove, 4);
    }
    if (a.mCompressor)
    {
        const auto n = names("Compressor, Input Channel %02d");
        GangCompressors(n.first, n.second, remove);
    }
    if (a.mDelay)
    {
        const auto n = names("Delay, Input Channel %02d");
        GangDelays(n.first, n.second, remove);
    }
}

void cChannelGangingBase::LinkMixProcessing(bool remove, const sChannelGang& gang, UBYTE leader, UBYTE member,
                                            const char* typeName, const char* leaderSuffix, const char* memberSuffix)
{
    const sChannelGang::sAttributes& a = gang.mAttributes;
    const char* suffix = memberSuffix ? memberSuffix : leaderSuffix;
    auto names = [&](const char* format) {
        return std::make_pair(MixName(format, typeName, leader, leaderSuffix),
                              MixName(format, typeName, member, suffix));
    };
    if (a.mTrim)
    {
        const auto n = names("Digital Attenuator, %s Channel %02d %s");
        GangTrims(n.first, n.second, remove);
    }
    if (a.mPolarity)
    {
        const auto n = names("Digital Attenuator, %s Channel %02d %s");
        GangPolarities(n.first, n.second, remove);
    }
    if (a.mPEQ)
    {
        const auto n = names("Parametric EQ, %s Channel %02d %s");
        GangPEQs(n.first, n.second, remove, 4);
    }
    if (a.mCompressor)
    {
        const auto n = names("Compressor, %s Channel %02d %s");
        GangCompressors(n.first, n.second, remove);
    }
    if (a.mGEQ)
    {
        const auto n = names("Graphic EQ, %s Channel %02d %s");
        GangGEQs(n.first, n.second, remove);
    }
    if (a.mDelay)
    {
        const auto n = names("Mix Delay, %s Channel %02d %s");
        GangDelays(n.first, n.second, remove);
    }
}

void cChannelGangingBase::Pack(const sChannelGang& gang, cTVNetMessage& message, int offset) const
{
    message.SetDataBufferUBYTE(UBYTE(gang.mStripType), offset);
    for (int slot = 0; slot < sChannelGang::NUMBER_OF_MEMBERS; ++slot)
    {
        message.SetDataBufferUBYTE(gang.mMembers[slot], offset + 1 + slot);
    }
    for (int i = 0; i < sChannelGang::NUMBER_OF_ATTRIBUTES; ++i)
    {
        message.SetDataBufferUBYTE(BoolToUBYTE(gang.Attributes()[i] != 0), offset + 17 + i);
    }
}

void cChannelGangingBase::Unpack(const cTVNetMessage& message, int offset, sChannelGang& gang)
{
    gang.Reset();
    gang.mStripType = message.GetDataBufferUBYTE(offset);
    for (int slot = 0; slot < sChannelGang::NUMBER_OF_MEMBERS; ++slot)
    {
        gang.mMembers[slot] = message.GetDataBufferUBYTE(offset + 1 + slot);
    }
    for (int i = 0; i < sChannelGang::NUMBER_OF_ATTRIBUTES; ++i)
    {
        gang.Attributes()[i] = BoolToUBYTE(message.GetDataBufferUBYTE(offset + 17 + i) != 0);
    }
}

void cChannelGangingBase::NewChannelGang(UBYTE gang, sChannelGang& record)
{
    if (gang >= NUMBER_OF_GANGS)
    {
        return;
    }
    LinkGang(gang, true);
    const bool cleared = ClearStereoRightHalves(record);
    mGangs[gang] = record;
    LinkGang(gang, false);
    if (cleared)
    {
        InformOtherObjectsOfNewGangSettings(gang);
    }
}

void cChannelGangingBase::InformOtherObjectsOfNewGangSettings(UBYTE gang)
{
    PrepareInformMessage(mInformMessage, UWORD(PARAMETER_BASE + gang), MESSAGE_LENGTH);
    Pack(mGangs[gang], mInformMessage, 0);
    InformOtherObjects(mInformMessage);
}

void cChannelGangingBase::SetPreventGangLinking(bool prevent)
{
    if (prevent == mPreventGangLinking)
    {
        return;
    }
    if (prevent)
    {
        UnlinkGangs();
        mPreventGangLinking = true;
    }
    else
    {
        mPreventGangLinking = false;
        LinkGangs();
    }
}

void cChannelGangingBase::NewMixerConfiguration()
{
    if (gKRIdentification)
    {
        mConfig = gKRIdentification->GetMixerConfiguration();
    }
    for (UBYTE gang = 0; gang < NUMBER_OF_GANGS; ++gang)
    {
        if (mGangs[gang].mStripType != INPUT_CHANNEL)
        {
            LinkGang(gang, false);
        }
    }
}

void cChannelGangingBase::NewInputStereoConfiguration()
{
    for (UBYTE gang = 0; gang < NUMBER_OF_GANGS; ++gang)
    {
        if (mGangs[gang].mStripType != INPUT_CHANNEL)
        {
            continue;
        }
        LinkGang(gang, true);
        if (ClearStereoRightHalves(mGangs[gang]) && !mPreventGangLinking)
        {
            InformOtherObjectsOfNewGangSettings(gang);
        }
        LinkGang(gang, false);
    }
}

int cChannelGangingBase::FindGang(ULONG type, UBYTE member) const
{
    if (type == 0)
    {
        return -1;
    }
    for (int gang = 0; gang < NUMBER_OF_GANGS; ++gang)
    {
        const sChannelGang& record = mGangs[gang];
        if (record.mStripType == type && std::find(record.mMembers, record.mMembers + sChannelGang::NUMBER_OF_MEMBERS,
                                                   member) != record.mMembers + sChannelGang::NUMBER_OF_MEMBERS)
        {
            return gang;
        }
    }
    return -1;
}

int cChannelGangingBase::FindMixGang(UBYTE mix) const
{
    return FindGang(mConfig.GetChannelStripTypeFromMixNumber(mix), mConfig.GetChannelStripTypeNumberFromMixNumber(mix));
}

bool cChannelGangingBase::IsInputInGang(UBYTE input) const
{
    return !mPreventGangLinking && FindGang(INPUT_CHANNEL, input) >= 0;
}

UBYTE cChannelGangingBase::GetInputGangNumber(UBYTE input) const
{
    const int gang = FindGang(INPUT_CHANNEL, input);
    if (gang < 0)
    {
        TRACE_ERROR("Channel is not in an input gang");
        return 0;
    }
    return UBYTE(gang);
}

bool cChannelGangingBase::IsMixInGang(UBYTE mix) const
{
    return !mPreventGangLinking && FindMixGang(mix) >= 0;
}

UBYTE cChannelGangingBase::GetMixGangNumber(UBYTE mix) const
{
    const int gang = FindMixGang(mix);
    if (gang < 0)
    {
        TRACE_ERROR("Channel is not in an Mix gang");
        return 0;
    }
    return UBYTE(gang);
}

const sChannelGang* cChannelGangingBase::GetGang(UBYTE gang) const
{
    if (gang >= NUMBER_OF_GANGS)
    {
        TRACE_ERROR("GangNumber - out-of-bounds");
        return nullptr;
    }
    return &mGangs[gang];
}

void cChannelGangingBase::GetStatus(const cTVNetMessage& request)
{
    PrepareSyncReply(mStatusMessage, request.mConnectionId, request.mSource, M_REPLY_OK, STATUS_LENGTH);
    mStatusMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (int gang = 0; gang < NUMBER_OF_GANGS; ++gang)
    {
        Pack(mGangs[gang], mStatusMessage, 1 + MESSAGE_LENGTH * gang);
    }
    SyscallSendMessage(mStatusMessage);
}

void cChannelGangingBase::SetStatus(const cTVNetMessage& message)
{
    const UBYTE version = message.GetLength() >= 1 ? message.GetDataBufferUBYTE(0) : 0;
    if (version != STATUS_VERSION)
    {
        TRACE_ERROR("Mismatched version numbers, V: %d != CHANNEL_GANGING_VERSION: %d", int(version),
                    int(STATUS_VERSION));
        return;
    }
    if (!HasParameterData(message, STATUS_LENGTH, NAME))
    {
        return;
    }
    sChannelGang records[NUMBER_OF_GANGS];
    bool changed[NUMBER_OF_GANGS] = {};
    for (UBYTE gang = 0; gang < NUMBER_OF_GANGS; ++gang)
    {
        Unpack(message, 1 + MESSAGE_LENGTH * gang, records[gang]);
        ClearStereoRightHalves(records[gang]);
        changed[gang] = !records[gang].SameAs(mGangs[gang]);
        if (changed[gang])
        {
            LinkGang(gang, true);
        }
    }
    for (UBYTE gang = 0; gang < NUMBER_OF_GANGS; ++gang)
    {
        if (changed[gang])
        {
            mGangs[gang] = records[gang];
            LinkGang(gang, false);
            InformOtherObjectsOfNewGangSettings(gang);
        }
    }
    mChangeTracking.MarkChanged();
}

void cChannelGangingBase::EntrypointMessage(cTVNetMessage& message)
{
    if (mChangeTracking.HandleStoreMethod(
            message, mReplyMessage, mRecallFilter, [&] { SetStatus(message); }, [&] { GetStatus(message); }))
    {
        return;
    }
    const int index = int(message.mMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(index))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, MESSAGE_LENGTH, NAME))
    {
        return;
    }
    mChangeTracking.MarkChanged();
    sChannelGang record;
    Unpack(message, 0, record);
    NewChannelGang(UBYTE(index), record);
    InformOtherObjects(message);
}

void cChannelGangingBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int index = int(sourceMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(index))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, MESSAGE_LENGTH);
    Pack(mGangs[index], mReplyMessage, 0);
    SyscallSendMessage(mReplyMessage);
}
