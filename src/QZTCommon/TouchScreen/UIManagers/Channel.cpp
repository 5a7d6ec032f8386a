#include "QZTCommon/TouchScreen/UIManagers/Channel.h"

#include "QZTCommon/ChannelTypeNames.h"
#include "QZTCommon/ColourContrast.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QZTCommon/TouchScreen/Dynamics/DynamicsUnitClient.h"
#include "QZTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QZTCommon/TouchScreen/UIManagers/ActiveInputChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Socket.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TVNet/Core/Syscall.h"
#include "QZTCommon/TouchScreen/UIManagers/VirtualSoundCheckRangeNetObject.h"
#include "TVNet/Core/Trace.h"

#include <QCoreApplication>

namespace
{
const QColor MUTE_GROUP_COLOUR(45, 45, 45);

struct sStripTypeNames
{
    eChannelStripType mType;
    const char* mName;
    const char* mShortName;
    const char* mReallyShortName;
};

// Mono and stereo inputs share strip type 1; the stereo texts are separate.
constexpr sStripTypeNames STEREO_INPUT_NAMES = {INPUT_CHANNEL, "St Input", "St Ip", "SIp"};
constexpr sStripTypeNames STRIP_TYPE_NAMES[] = {
    {INPUT_CHANNEL, "Input", "Ip", "Ip"},
    {MONO_GROUP_CHANNEL, "Mono Group", "Grp", "Grp"},
    {STEREO_GROUP_CHANNEL, "Stereo Group", "St Grp", "StGp"},
    {MONO_AUX_CHANNEL, "Mono Aux", "Aux", "Aux"},
    {STEREO_AUX_CHANNEL, "Stereo Aux", "St Aux", "SAux"},
    {MONO_FX_SEND_CHANNEL, "Mono FX", "FX", "FX"},
    {STEREO_FX_SEND_CHANNEL, "Stereo FX", "St FX", "StFX"},
    {MAIN_CHANNEL, "Main", "Main", "Main"},
    {MONO_MATRIX_CHANNEL, "Mono Matrix", "Mtx", "Mtx"},
    {STEREO_MATRIX_CHANNEL, "Stereo Matrix", "St Mtx", "SMtx"},
    {FX_RETURN_CHANNEL, "FX Return", "FXRet", "FXR"},
    {DCA_CHANNEL, "DCA", "DCA", "DCA"},
    {MONO_WEDGE_CHANNEL, "Mono Wedge", "PAFL", "PAFL"},
    {STEREO_IEM_CHANNEL, "Stereo IEM", "PAFL", "PAFL"},
    {MIDI_CHANNEL, "MIDI", "MIDI", "MIDI"},
};

const sStripTypeNames* FindTypeNames(eChannelStripType type, bool stereo)
{
    if (type == INPUT_CHANNEL && stereo)
    {
        return &STEREO_INPUT_NAMES;
    }
    for (const sStripTypeNames& names : STRIP_TYPE_NAMES)
    {
        if (names.mType == type)
        {
            return &names;
        }
    }
    return nullptr;
}

// Strip types that show only their type name, without a number.
bool IsNumberless(eChannelStripType type)
{
    return type == MAIN_CHANNEL || type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL;
}


constexpr UBYTE LINK = 0;
constexpr UBYTE UNLINK = 255;
constexpr UBYTE SWITCH_READ_DIVIDER = 50;
constexpr UBYTE LAST_DCA = 23;

constexpr eAudioTargetType INPUT_STARTS[] = {TARGET_INPUT_SOURCE_A, TARGET_INPUT_SOURCE_B, TARGET_INPUT_SOURCE_C,
                                             TARGET_INPUT_SOURCE_D};
} // namespace

cChannel::cChannel(eChannelType type, UBYTE number, cAudioSendReceivePointManager* pointManager,
                   cActiveInputChannelManager* activeInputManager, const sMixerConfigurationSettings& mixer,
                   const sInputConfigurationSettings& input, bool deferSync)
    : cAudioReceivePointParent(POINT_PARENT_CHANNEL), cAudioSendPointParent(POINT_PARENT_CHANNEL), mChannelType(type),
      mChannelNumber(number), mPointManager(pointManager), mActiveInputManager(activeInputManager),
      mMixNumber(type == CHANNEL_TYPE_MIX ? number : MIX_NONE), mMixerConfiguration(mixer)
{
    connect(this, &cChannel::IsValidChanged, this, &cChannel::IsVisibleChanged);
    for (void (cChannel::*notifier)() :
         {&cChannel::hasGateChanged, &cChannel::hasCompChanged, &cChannel::hasPEQChanged,
          &cChannel::hasFXUnitPEQChanged, &cChannel::hasLPFChanged, &cChannel::hasHPFChanged, &cChannel::isInputChanged,
          &cChannel::isMixOutputChanged, &cChannel::isDCAChanged, &cChannel::isFXChanged, &cChannel::isFXReturnChanged,
          &cChannel::isMonitorChanged, &cChannel::channelNumberChanged})
    {
        connect(this, &cChannel::ChannelStripKeyChanged, this, notifier);
    }
    // A return beyond the rack's sixteen units has none to follow.
    if (type == CHANNEL_TYPE_FX_RETURN && number / 2 < cFXRack::NUMBER_OF_FX_UNITS)
    {
        if (cFXUnit* unit = FXUnit(UBYTE(number / 2)))
        {
            connect(unit, &cFXUnit::FXReturnIsShort, this, &cChannel::IsShortFXReturnChangedSlot);
            mShortFXReturn = unit->IsFXReturnShort();
        }
    }
    if (type == CHANNEL_TYPE_INPUT && mActiveInputManager != nullptr)
    {
        connect(mActiveInputManager, &cActiveInputChannelManager::ActiveInputChannelUpdated, this,
                &cChannel::ActiveInputChannelUpdated);
    }
    if (type == CHANNEL_TYPE_INPUT)
    {
        // A new range or a new virtual source may change whether the virtual
        // input plays.
        connect(this, &cChannel::HasVirtualInputAssignedChanged, this, &cChannel::virtualInputActiveChanged);
        const cUIManagerHolder* holder = cUIManagerHolder::Instance();
        if (holder != nullptr && holder->GetVirtualSoundCheckRangeNetObject() != nullptr)
        {
            connect(holder->GetVirtualSoundCheckRangeNetObject(), &cVirtualSoundCheckRangeNetObject::rangeChanged, this,
                    &cChannel::virtualInputActiveChanged);
        }
    }
    if (!deferSync)
    {
        SyncState(mixer, input, true);
    }
}

cChannel::~cChannel()
{
    // The name and colour manager must not call a channel that is gone.
    if (mListeningTo != nullptr)
    {
        mListeningTo->StopListeningToNameChanges(this, GetChannelStripKey());
        mListeningTo->StopListeningToColourChanged(this, GetChannelStripKey());
    }
    for (cQtSignalSlotSwitchDriver* driver :
         {mMCADriver, mForceZeroDriver, mMuteDriver, mDCAMuteDriver, mVirtualInputDriver})
    {
        delete driver;
    }
    ReleaseAllParentage();
}

cUINameColourManager* cChannel::NameColourManager() const
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUINameColourManager() : nullptr;
}

void cChannel::SetPairedChannel(cChannel* channel)
{
    mPairedChannel = channel;
    if (!mLeftHandSide)
    {
        emit ChannelNumberStringChanged(GetChannelNumberString());
        emit ShortNameChanged(ShortName());
        emit reallyShortNameChanged(reallyShortName());
    }
}

UBYTE cChannel::GetMixSourceNumber() const
{
    if (!mStereo)
    {
        return mCSTN;
    }
    const int right = mLeftHandSide ? 0 : 1;
    if (mCST == MAIN_CHANNEL)
    {
        return UBYTE((mCSTN == 0 ? 0 : 4) + right);
    }
    return UBYTE(2 * mCSTN + right);
}

UBYTE cChannel::GetFXUnitNumber() const
{
    if (mCST == MONO_FX_SEND_CHANNEL)
    {
        return mCSTN;
    }
    if (mCST == STEREO_FX_SEND_CHANNEL)
    {
        return UBYTE(mMixerConfiguration.mNumberOfMonoFXSends + mCSTN);
    }
    if (mChannelType == CHANNEL_TYPE_FX_RETURN)
    {
        return UBYTE(mChannelNumber / 2);
    }
    TRACE_ERROR("GetFXUnitNumber called on Invalid Channel Type, %d:%d", int(mCST), int(mCSTN));
    return 0;
}

QString cChannel::GetName() const
{
    if (IsMuteGroup())
    {
        return QStringLiteral("Mute Group %1").arg(mChannelNumber - (FIRST_MUTE_GROUP - 1));
    }
    const cUINameColourManager* manager = NameColourManager();
    return manager != nullptr ? manager->GetName(GetChannelStripKey()) : QString();
}

eLCDBacklightColours cChannel::GetColour() const
{
    const cUINameColourManager* manager = NameColourManager();
    if (IsMuteGroup() || manager == nullptr)
    {
        return LCD_BACKLIGHT_NO_COLOUR;
    }
    return manager->GetLCDBacklightColour(GetChannelStripKey());
}

QColor cChannel::GetQColour() const
{
    if (IsMuteGroup())
    {
        return MUTE_GROUP_COLOUR;
    }
    const cUINameColourManager* manager = NameColourManager();
    return manager != nullptr ? manager->GetQColor(GetChannelStripKey()) : CHANNEL_COLOURS[LCD_BACKLIGHT_NO_COLOUR];
}

void cChannel::SetName(const QString& name)
{
    cUINameColourManager* manager = NameColourManager();
    if (!IsMuteGroup() && manager != nullptr)
    {
        manager->SetName(GetChannelStripKey(), name);
    }
}

void cChannel::ResetName()
{
    cUINameColourManager* manager = NameColourManager();
    if (!IsMuteGroup() && manager != nullptr)
    {
        manager->ResetName(GetChannelStripKey());
    }
}

void cChannel::SetColour(eLCDBacklightColours colour)
{
    cUINameColourManager* manager = NameColourManager();
    if (!IsMuteGroup() && manager != nullptr)
    {
        manager->SetColour(GetChannelStripKey(), colour);
    }
}

void cChannel::NameChanged(sChannelStripKey, QString name)
{
    emit ChannelNameChanged(name, this);
    emit NameChanged(name);
}

void cChannel::ColourChanged(sChannelStripKey, eLCDBacklightColours colour)
{
    const QColor qColour = CHANNEL_COLOURS[colour >= 0 && colour < NUMBER_OF_CHANNEL_COLOURS ? colour : 0];
    emit ChannelColourChanged(colour, qColour, this);
    emit ColourChanged(qColour);
}

QString cChannel::GetChannelNumberString() const
{
    if (!mLeftHandSide)
    {
        return mPairedChannel != nullptr ? mPairedChannel->GetChannelNumberString() : QString();
    }
    if (mCST == MONO_WEDGE_CHANNEL || mCST == STEREO_IEM_CHANNEL)
    {
        return QString();
    }
    if (mStereo && (mCST == INPUT_CHANNEL || mCST == MAIN_CHANNEL))
    {
        return QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                           "Stereo channel separator - %1:Left channel number, %2:Right channel number")
            .arg(mCSTN + 1)
            .arg(mCSTN + 2);
    }
    return QString::number(mCSTN + 1);
}

QString cChannel::ShortName() const
{
    const QString type = QString::fromLatin1(GetChannelTypeShortName());
    if (IsNumberless(mCST))
    {
        return type;
    }
    return QString(type).remove(QLatin1Char(' ')) + GetChannelNumberString();
}

QString cChannel::reallyShortName() const
{
    const QString type = GetReallyShortChannelTypeName();
    if (IsNumberless(mCST))
    {
        return type;
    }
    const cChannel* left = mLeftHandSide ? this : mPairedChannel;
    return left != nullptr ? type + QString::number(left->mCSTN + 1) : type;
}

const char* cChannel::GetChannelTypeName() const
{
    const sStripTypeNames* names = FindTypeNames(mCST, mStereo);
    if (names == nullptr)
    {
        TRACE_ERROR("Unhandled Channel Type in GetChannelTypeName %d", int(mCST));
        return nullptr;
    }
    return names->mName;
}

const char* cChannel::GetChannelTypeShortName() const
{
    if (mCST == NO_CHANNEL)
    {
        return "";
    }
    const sStripTypeNames* names = FindTypeNames(mCST, mStereo);
    if (names == nullptr)
    {
        TRACE_ERROR("Unhandled Channel Type in GetChannelTypeName %d", int(mCST));
        return nullptr;
    }
    return names->mShortName;
}

QString cChannel::GetReallyShortChannelTypeName() const
{
    if (mCST == NO_CHANNEL)
    {
        return QString();
    }
    const sStripTypeNames* names = FindTypeNames(mCST, mStereo);
    if (names == nullptr)
    {
        TRACE_ERROR("Unhandled Channel Type in GetReallyShortChannelTypeName %d", int(mCST));
        return QString();
    }
    return QString::fromLatin1(names->mReallyShortName);
}

bool cChannel::HasPEQ() const
{
    return IsInput() || (IsMixOutput() && mMixProcessing);
}

bool cChannel::HasInserts(eInsertPoint insert) const
{
    if (IsInput())
    {
        return insert == INSERT_POINT_A || insert == INSERT_POINT_B;
    }
    return IsMixOutput() && insert == INSERT_POINT_A && !IsFXSend() && !IsPAFL();
}

bool cChannel::HasDelays() const
{
    return IsInput() || (IsMixOutput() && !IsFXSend());
}

bool cChannel::HasChannelTypeGotPreamp() const
{
    if (mCST == NO_CHANNEL)
    {
        return false;
    }
    return IsInput() || (IsMixOutput() && !IsFXSend() && !IsPAFL());
}

int cChannel::GetNumberOfParamEQBands() const
{
    if (IsInput() || IsMixOutput() || IsFXReturn())
    {
        return 4;
    }
    TRACE_ERROR("Unsupported PEQ Channel Type");
    return 0;
}

bool cChannel::isHiddenFX() const
{
    if (IsFXSend())
    {
        return !mShortFXSend;
    }
    return IsFXReturn() && !mShortFXReturn;
}

void cChannel::IsShortFXSendChangedSlot(bool IsFXSendShort)
{
    if (IsFXSendShort == mShortFXSend)
    {
        return;
    }
    mShortFXSend = IsFXSendShort;
    emit IsShortFXSendChanged(IsFXSendShort);
    emit isHiddenFXChanged(isHiddenFX());
}

void cChannel::IsShortFXReturnChangedSlot(bool IsFXReturnShort)
{
    if (IsFXReturnShort == mShortFXReturn)
    {
        return;
    }
    mShortFXReturn = IsFXReturnShort;
    emit IsShortFXReturnChanged(IsFXReturnShort);
    emit isHiddenFXChanged(isHiddenFX());
}

double cChannel::getContrastRatio(QColor LighterColour, QColor DarkerColour) const
{
    return cColourContrast::ContrastRatio(LighterColour, DarkerColour);
}

void cChannel::PrintSendReceivePoints() const
{
    TRACE_ERROR("%s,  Num: %d,  \"%s\"", cChannelTypeNames::ShortName(mCST, true).toLocal8Bit().constData(), int(mCSTN),
                GetName().toLocal8Bit().constData());
    PrintReceivePoints();
    PrintSendPoints();
    TRACE_ERROR("----");
}

QColor cChannel::getQColorWithAlpha(int Alpha) const
{
    QColor colour = GetQColour();
    colour.setAlpha(qBound(0, Alpha, 255));
    return colour;
}

sChannelStripKey cChannel::NewStripKey(const sMixerConfigurationSettings& mixer, UBYTE* busNumber)
{
    *busNumber = 0;
    switch (mChannelType)
    {
    case CHANNEL_TYPE_INPUT:
        mMixProcessing = true;
        return sChannelStripKey(INPUT_CHANNEL, mChannelNumber);
    case CHANNEL_TYPE_MIX:
    {
        sChannelStripKey key(mixer.GetChannelStripTypeFromMixNumber(mChannelNumber),
                             mixer.GetChannelStripTypeNumberFromMixNumber(mChannelNumber));
        if (!mixer.DoesMixChannelExist(key))
        {
            key = sChannelStripKey();
        }
        mMixProcessing =
            key.mChannelStripType != MONO_FX_SEND_CHANNEL && key.mChannelStripType != STEREO_FX_SEND_CHANNEL;
        if (key.mChannelStripType >= MONO_GROUP_CHANNEL && key.mChannelStripType <= MAIN_CHANNEL)
        {
            *busNumber = mixer.GetBusNumberForMix(key);
        }
        return key;
    }
    case CHANNEL_TYPE_FX_RETURN:
        return sChannelStripKey(FX_RETURN_CHANNEL, UBYTE(mChannelNumber / 2));
    case CHANNEL_TYPE_DCA:
    case CHANNEL_TYPE_MUTE_GROUP:
        return sChannelStripKey(DCA_CHANNEL, mChannelNumber);
    case CHANNEL_TYPE_MONITOR:
        if (mChannelNumber == 0)
        {
            return sChannelStripKey(MONO_WEDGE_CHANNEL, 0);
        }
        return mChannelNumber <= 2 ? sChannelStripKey(STEREO_IEM_CHANNEL, 0) : sChannelStripKey();
    case CHANNEL_TYPE_MIDI:
        return sChannelStripKey(MIDI_CHANNEL, mChannelNumber);
    default:
        TRACE_ERROR("Unhandled Channel Type");
        return sChannelStripKey();
    }
}

bool cChannel::StereoRule(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input) const
{
    switch (mCST)
    {
    case STEREO_GROUP_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
    case FX_RETURN_CHANNEL:
    case STEREO_IEM_CHANNEL:
        return true;
    case INPUT_CHANNEL:
        return input.mIPStereoConfigurationData.IsStereo(mChannelNumber / 2);
    case MAIN_CHANNEL:
        return mixer.IsMixChannelStereo(mMixNumber);
    default:
        return false;
    }
}

void cChannel::SyncState(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input,
                         bool initial)
{
    mMixerConfiguration = mixer;
    const QString oldName = GetName();
    const eChannelStripType oldType = mCST;
    const eLCDBacklightColours oldColour = GetColour();
    UBYTE busNumber = 0;
    const sChannelStripKey key = NewStripKey(mixer, &busNumber);
    if (IsInput() && initial && mVirtualInputDriver == nullptr)
    {
        mVirtualInputDriver = CreateSwitchDriver("Channel %d Virtual Input", -1);
        connect(mVirtualInputDriver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cChannel::virtualInputActiveChanged);
    }
    if (IsDCA() && mForceZeroDriver == nullptr)
    {
        mForceZeroDriver = CreateSwitchDriver("Channel %d Force Zero dB", -1);
        connect(mForceZeroDriver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                &cChannel::isDCAFaderForcedToZeroChanged);
        mMCADriver = CreateSwitchDriver("Channel %d MCA Active", -1);
        connect(mMCADriver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this, &cChannel::isMCAActiveChanged);
    }

    bool stripNumberChanged = false;
    if (key != GetChannelStripKey())
    {
        cUINameColourManager* manager = NameColourManager();
        if (!IsMuteGroup() && mListeningTo != nullptr)
        {
            mListeningTo->StopListeningToNameChanges(this, GetChannelStripKey());
            mListeningTo->StopListeningToColourChanged(this, GetChannelStripKey());
            mListeningTo = nullptr;
        }
        stripNumberChanged = key.mChannelStripTypeNumber != mCSTN;
        DropCachedNames();
        mCST = key.mChannelStripType;
        mCSTN = key.mChannelStripTypeNumber;
        emit ChannelStripKeyChanged();
        if (!IsMuteGroup() && manager != nullptr)
        {
            manager->ListenToNameChanges(this, key);
            manager->ListenToColourChanged(this, key);
            mListeningTo = manager;
        }
        if ((oldType == NO_CHANNEL) != (mCST == NO_CHANNEL))
        {
            emit IsValidChanged(true);
        }
        emit ShortNameChanged(ShortName());
        emit reallyShortNameChanged(reallyShortName());
    }
    CreateMixerName();
    mBusNumber = busNumber;

    bool stereoChanged = false;
    const bool stereo = StereoRule(mixer, input);
    if (stereo != mStereo)
    {
        mStereo = stereo;
        const bool wasLeft = mLeftHandSide;
        if (!mStereo)
        {
            mLeftHandSide = true;
        }
        else
        {
            const bool even = (mChannelNumber % 2) == 0;
            mLeftHandSide = mCST == STEREO_IEM_CHANNEL ? !even : even;
        }
        if (mCST != NO_CHANNEL && wasLeft != mLeftHandSide)
        {
            emit IsVisibleChanged(true);
        }
        stereoChanged = true;
    }

    ReleaseAllParentage();
    ClaimAudioParentage();

    if (IsInput())
    {
        LinkVirtualInput();
    }
    if (IsDCA() && mChannelNumber <= LAST_DCA)
    {
        LinkDCASwitches();
    }

    if (stereoChanged)
    {
        emit StereoChanged(mStereo);
        emit NameChanged(GetName());
        emit LeftHandSideChanged(mLeftHandSide);
    }
    const QString name = GetName();
    if (name != oldName)
    {
        emit ChannelNameChanged(name, this);
        emit NameChanged(name);
    }
    const eLCDBacklightColours colour = GetColour();
    if (colour != oldColour)
    {
        emit ChannelColourChanged(colour, GetQColour(), this);
        emit ColourChanged(GetQColour());
    }
    if (stripNumberChanged || (mCST == INPUT_CHANNEL && stereoChanged))
    {
        emit ChannelNumberStringChanged(GetChannelNumberString());
    }
    FollowFXSendUnit();
    CreatePart();
    emit partChanged(mPart);
    if (mCST != NO_CHANNEL)
    {
        UpdateMuteLinks(initial);
    }
    if (!initial)
    {
        emit IsMutedChanged(IsMuted());
    }
}

cQtSignalSlotSwitchDriver* cChannel::CreateSwitchDriver(const char* format, int kind)
{
    const QByteArray name = kind < 0 ? QString::asprintf(format, mChannelNumber + 1).toLatin1()
                                     : QString::asprintf(format, kind, mChannelNumber + 1).toLatin1();
    cSyscallLocker lock;
    return new cQtSignalSlotSwitchDriver(name.constData(), SWITCH_READ_DIVIDER, true);
}

void cChannel::LinkSwitch(cQtSignalSlotSwitchDriver* driver, const QString& object, UWORD method, UBYTE remove,
                          bool twoWay)
{
    driver->Link(object.toLatin1().constData(), method, remove, 1, twoWay);
}

cFXUnit* cChannel::FXUnit(UBYTE unit)
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    return rack != nullptr ? rack->GetFXUnit(unit) : nullptr;
}

void cChannel::FollowFXSendUnit()
{
    disconnect(mFXSendShortConnection);
    cFXUnit* unit = IsFXSend() ? FXUnit(GetFXUnitNumber()) : nullptr;
    if (unit == nullptr)
    {
        mShortFXSend = false;
        return;
    }
    mFXSendShortConnection = connect(unit, &cFXUnit::FXSendIsShort, this, &cChannel::IsShortFXSendChangedSlot);
    mShortFXSend = unit->IsFXSendShort();
}

void cChannel::DropCachedNames()
{
    for (QByteArray& name : mCachedNames)
    {
        name.clear();
    }
}

void cChannel::MoveSwitchLink(cQtSignalSlotSwitchDriver* driver, QString& linked, const QString& object, UWORD method)
{
    if (driver == nullptr || object == linked)
    {
        return;
    }
    if (!linked.isEmpty())
    {
        LinkSwitch(driver, linked, method, UNLINK, true);
    }
    linked = object;
    LinkSwitch(driver, object, method, LINK, true);
}

void cChannel::LinkVirtualInput()
{
    // Both sides of a stereo pair follow the left input's intermediate.
    const int leftNumber = mStereo && !mLeftHandSide ? mChannelNumber : mChannelNumber + 1;
    MoveSwitchLink(
        mVirtualInputDriver, mVirtualInputIntermediateName,
        QString::asprintf("%sVirtual Sound Check Input Channel %02d - Intermediate", cDiscovery::GetRackPrefix(), leftNumber),
        PARAMETER_BASE);
}

void cChannel::LinkDCASwitches()
{
    MoveSwitchLink(mForceZeroDriver, mLinkedForceZeroObject,
                   QString::fromLatin1(cDiscovery::GetRackPrefix()) + QLatin1String("DCA Levels and Mutes"),
                   UWORD(0x12F2 + mChannelNumber));
    MoveSwitchLink(mMCADriver, mLinkedMCAObject,
                   QString::fromLatin1(cSurfaceDiscovery::GetSurfacePrefix()) + QLatin1String("MCA Activation Manager"),
                   UWORD(PARAMETER_BASE + mChannelNumber));
}

void cChannel::LinkMute(UBYTE remove)
{
    if (mMuteDriver == nullptr)
    {
        mMuteDriver = CreateSwitchDriver("Channel %d %d Mute Control", int(mChannelType));
        connect(mMuteDriver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this, &cChannel::IsMutedUpdated);
    }
    LinkSwitch(mMuteDriver, mLastLinkedMixerName, mMuteParam, remove, false);
    mMuteLinked = remove == LINK;
}

void cChannel::LinkDCAMute(UBYTE remove)
{
    if (mDCAMuteDriver == nullptr)
    {
        mDCAMuteDriver = CreateSwitchDriver("Channel %d %d DCA Mute Control", int(mChannelType));
        connect(mDCAMuteDriver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this, &cChannel::IsMutedUpdated);
    }
    LinkSwitch(mDCAMuteDriver, mLastLinkedMixerName, mDCAMuteParam, remove, false);
    mDCAMuteLinked = remove == LINK;
}

bool cChannel::IsMuted() const
{
    return (mMuteDriver != nullptr && mMuteDriver->GetValue()) ||
           (mDCAMuteDriver != nullptr && mDCAMuteDriver->GetValue());
}

void cChannel::IsMutedUpdated()
{
    emit IsMutedChanged(IsMuted());
}

bool cChannel::isDCAFaderForcedToZero() const
{
    return mForceZeroDriver != nullptr && mForceZeroDriver->GetValue();
}

bool cChannel::isMCAActive() const
{
    return mMCADriver != nullptr && mMCADriver->GetValue();
}

void cChannel::setDCAFaderForcedToZero(bool Force)
{
    if (!IsDCA())
    {
        TRACE_ERROR("setDCAFaderForcedToZero called for %d -- %d:%d", int(mChannelType), int(mCST), int(mCSTN));
        return;
    }
    if (mForceZeroDriver != nullptr)
    {
        mForceZeroDriver->setValue(Force);
    }
}

void cChannel::setMCAActive(bool Active)
{
    if (!IsDCA())
    {
        TRACE_ERROR("setMCAActive called for %d -- %d:%d", int(mChannelType), int(mCST), int(mCSTN));
        return;
    }
    if (mMCADriver != nullptr)
    {
        mMCADriver->setValue(Active);
    }
}

void cChannel::setVirtualInputActive(bool virtualInputActive)
{
    if (mVirtualInputDriver != nullptr)
    {
        mVirtualInputDriver->setValue(virtualInputActive);
    }
}

void cChannel::CreateMixerName()
{
    const char* name = "";
    switch (mChannelType)
    {
    case CHANNEL_TYPE_INPUT:
        name = "Input Mixer";
        break;
    case CHANNEL_TYPE_MIX:
        name = IsFXSend() ? "FX Send Mixer" : "Mix Mixer";
        break;
    case CHANNEL_TYPE_FX_RETURN:
        name = "FX Return Mixer";
        break;
    case CHANNEL_TYPE_DCA:
    case CHANNEL_TYPE_MUTE_GROUP:
        name = "DCA Levels and Mutes";
        break;
    case CHANNEL_TYPE_MONITOR:
        name = "Monitor Mixer";
        break;
    case CHANNEL_TYPE_MIDI:
        mMixerObjectName.clear();
        return;
    default:
        TRACE_ERROR("Unhandled Channel Type");
        mMixerObjectName.clear();
        return;
    }
    mMixerObjectName = QString::fromLatin1(cDiscovery::GetRackPrefix()) + QLatin1String(name);
}

void cChannel::CreatePart()
{
    mPart.clear();
    const QString side = mLeftHandSide ? QStringLiteral("L") : QStringLiteral("R");
    if (mCST != MAIN_CHANNEL)
    {
        if (mStereo)
        {
            mPart = side;
        }
        return;
    }
    const int n = mCSTN;
    const bool stereoFlag = mMixerConfiguration.mMainsStereo;
    switch (mMixerConfiguration.mMainMixMode)
    {
    case MAIN_MIX_MODE_LR:
        mPart = stereoFlag ? side : (n == 0 ? QStringLiteral("L") : QStringLiteral("R"));
        break;
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR:
    case MAIN_MIX_MODE_LCR_PLUS:
    {
        const bool centre = mMixerConfiguration.mMainMixMode == MAIN_MIX_MODE_LCR ||
                            mMixerConfiguration.mMainMixMode == MAIN_MIX_MODE_LCR_PLUS;
        const QString third = centre ? QStringLiteral("C") : QStringLiteral("M");
        if (stereoFlag)
        {
            mPart = mStereo ? side : third;
        }
        else
        {
            const QString names[] = {QStringLiteral("L"), QStringLiteral("R"), third};
            mPart = n < 3 ? names[n] : QString();
        }
        break;
    }
    case MAIN_MIX_MODE_5P1:
    {
        if (!stereoFlag)
        {
            const char* names[] = {"L", "R", "C", "LFE", "sL", "sR"};
            mPart = n < 6 ? QString::fromLatin1(names[n]) : QString();
        }
        else if (n == 0)
        {
            mPart = side;
        }
        else if (n == 2)
        {
            mPart = QStringLiteral("C");
        }
        else if (n == 3)
        {
            mPart = QStringLiteral("LFE");
        }
        else if (n == 4)
        {
            mPart = mLeftHandSide ? QStringLiteral("sL") : QStringLiteral("sR");
        }
        break;
    }
    default:
        break;
    }
}

const cChannel* cChannel::LeftChannel() const
{
    return mStereo && !mLeftHandSide && mPairedChannel != nullptr ? mPairedChannel : this;
}

UWORD cChannel::GetMuteParam() const
{
    const int left = LeftChannel()->mChannelNumber;
    switch (mChannelType)
    {
    case CHANNEL_TYPE_INPUT:
        return UWORD(0x3180 + left);
    case CHANNEL_TYPE_MIX:
        return IsFXSend() ? UWORD(0x1010 + GetFXUnitNumber()) : UWORD(0x2040 + left);
    case CHANNEL_TYPE_FX_RETURN:
        return UWORD(0x1860 + mChannelNumber);
    case CHANNEL_TYPE_DCA:
    case CHANNEL_TYPE_MUTE_GROUP:
        return UWORD(0x1020 + mChannelNumber);
    case CHANNEL_TYPE_MONITOR:
        return mChannelNumber == 0 ? 0x1001 : mChannelNumber == 1 ? 0x1003 : 0;
    default:
        return 0;
    }
}

UWORD cChannel::GetDCAMuteParam() const
{
    const int left = LeftChannel()->mChannelNumber;
    switch (mChannelType)
    {
    case CHANNEL_TYPE_INPUT:
        return UWORD(0xEF00 + left);
    case CHANNEL_TYPE_MIX:
        return IsFXSend() ? UWORD(0x1360 + GetFXUnitNumber()) : UWORD(0xB002 + left);
    case CHANNEL_TYPE_FX_RETURN:
        return UWORD(0x47C0 + mChannelNumber);
    default:
        return 0;
    }
}

void cChannel::UpdateMuteLinks(bool initial)
{
    const bool mixerMutes = IsInput() || IsMixOutput() || IsFXReturn();
    if (!mixerMutes && !IsDCA() && !IsMuteGroup() && !IsMonitor())
    {
        return;
    }
    const UWORD mute = GetMuteParam();
    const UWORD dcaMute = GetDCAMuteParam();
    if (initial)
    {
        mLastLinkedMixerName = mMixerObjectName;
    }
    // The right side of the in-ear pair has no mute of its own.
    if (mute == 0)
    {
        return;
    }
    // A link is taken away whenever one is made, so a channel never keeps two.
    const auto move = [this](void (cChannel::*link)(UBYTE), bool linked, UWORD& stored, UWORD value)
    {
        if (linked)
        {
            (this->*link)(UNLINK);
        }
        stored = value;
        (this->*link)(LINK);
    };
    if (initial || mLastLinkedMixerName != mMixerObjectName)
    {
        if (mMuteLinked)
        {
            LinkMute(UNLINK);
        }
        if (mDCAMuteLinked)
        {
            LinkDCAMute(UNLINK);
        }
        mLastLinkedMixerName = mMixerObjectName;
        mMuteParam = mute;
        LinkMute(LINK);
        if (mixerMutes)
        {
            mDCAMuteParam = dcaMute;
            LinkDCAMute(LINK);
        }
        return;
    }
    if (mute != mMuteParam)
    {
        move(&cChannel::LinkMute, mMuteLinked, mMuteParam, mute);
    }
    if (mixerMutes && dcaMute != mDCAMuteParam)
    {
        move(&cChannel::LinkDCAMute, mDCAMuteLinked, mDCAMuteParam, dcaMute);
    }
}

void cChannel::ClaimTargets(std::initializer_list<eAudioTargetType> types, UWORD number, bool validate)
{
    for (const eAudioTargetType type : types)
    {
        ClaimChildTarget(type, number, mPointManager, validate);
    }
}

void cChannel::ClaimSources(std::initializer_list<eAudioSourceType> types, UWORD number, bool validate)
{
    for (const eAudioSourceType type : types)
    {
        ClaimChildSource(type, number, mPointManager, validate);
    }
}

void cChannel::ClaimAudioParentage()
{
    if (mPointManager == nullptr)
    {
        return;
    }
    const UWORD n = mCSTN;
    const bool left = !mStereo || mLeftHandSide;
    const UWORD side = left ? 0 : 1;
    switch (mCST)
    {
    case NO_CHANNEL:
    case DCA_CHANNEL:
    case MIDI_CHANNEL:
        break;
    case INPUT_CHANNEL:
        ClaimSources({SOURCE_INPUT_DIRECT_OUT, SOURCE_INPUT_INSERT_SEND_A, SOURCE_INPUT_INSERT_SEND_B}, n, false);
        ClaimTargets({TARGET_INPUT_SOURCE_A, TARGET_INPUT_SOURCE_B, TARGET_INPUT_SOURCE_C, TARGET_INPUT_SOURCE_D,
                      TARGET_INPUT_VIRTUAL_SOURCE, TARGET_INPUT_INSERT_RETURN_A, TARGET_INPUT_INSERT_RETURN_B},
                     n, true);
        break;
    case MONO_GROUP_CHANNEL:
        ClaimSources({SOURCE_MONO_GROUP_OUT, SOURCE_MONO_GROUP_INSERT_SEND}, n, false);
        ClaimTargets({TARGET_GROUP_EXT_IN, TARGET_GROUP_INSERT_RETURN}, n, false);
        break;
    case STEREO_GROUP_CHANNEL:
        ClaimSources({SOURCE_STEREO_GROUP_OUT, SOURCE_STEREO_GROUP_INSERT_SEND}, UWORD(2 * n + side), false);
        ClaimTargets(left ? std::initializer_list<eAudioTargetType>{TARGET_STEREO_GROUP_EXT_IN_LEFT,
                                                                    TARGET_STEREO_GROUP_INSERT_RETURN_LEFT}
                          : std::initializer_list<eAudioTargetType>{TARGET_STEREO_GROUP_EXT_IN_RIGHT,
                                                                    TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT},
                     n, true);
        break;
    case MONO_AUX_CHANNEL:
        ClaimSources({SOURCE_MONO_AUX_OUT, SOURCE_MONO_AUX_INSERT_SEND}, n, false);
        ClaimTargets({TARGET_AUX_EXT_IN, TARGET_AUX_INSERT_RETURN}, n, false);
        break;
    case STEREO_AUX_CHANNEL:
        ClaimSources({SOURCE_STEREO_AUX_OUT, SOURCE_STEREO_AUX_INSERT_SEND}, UWORD(2 * n + side), false);
        ClaimTargets(left ? std::initializer_list<eAudioTargetType>{TARGET_STEREO_AUX_EXT_IN_LEFT,
                                                                    TARGET_STEREO_AUX_INSERT_RETURN_LEFT}
                          : std::initializer_list<eAudioTargetType>{TARGET_STEREO_AUX_EXT_IN_RIGHT,
                                                                    TARGET_STEREO_AUX_INSERT_RETURN_RIGHT},
                     n, true);
        break;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        if (left)
        {
            ClaimSources({SOURCE_FX_SEND}, GetFXUnitNumber(), false);
        }
        break;
    case MAIN_CHANNEL:
        ClaimSources({SOURCE_MAIN_OUT, SOURCE_MAIN_INSERT_SEND}, UWORD(n + side), false);
        ClaimTargets({TARGET_MAIN_EXT_IN, TARGET_MAIN_INSERT_RETURN}, UWORD(n + side), left ? mStereo : true);
        break;
    case MONO_MATRIX_CHANNEL:
        ClaimSources({SOURCE_MONO_MATRIX_OUT, SOURCE_MONO_MATRIX_INSERT_SEND}, n, false);
        ClaimTargets({TARGET_MATRIX_EXT_IN, TARGET_MATRIX_INSERT_RETURN}, n, false);
        break;
    case STEREO_MATRIX_CHANNEL:
        ClaimSources({SOURCE_STEREO_MATRIX_OUT, SOURCE_STEREO_MATRIX_INSERT_SEND}, UWORD(2 * n + side), false);
        ClaimTargets(left ? std::initializer_list<eAudioTargetType>{TARGET_STEREO_MATRIX_EXT_IN_LEFT,
                                                                    TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT}
                          : std::initializer_list<eAudioTargetType>{TARGET_STEREO_MATRIX_EXT_IN_RIGHT,
                                                                    TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT},
                     n, true);
        break;
    case FX_RETURN_CHANNEL:
        ClaimTargets({TARGET_FX_RETURN_INPUT}, UWORD(2 * n + side), false);
        break;
    case MONO_WEDGE_CHANNEL:
        ClaimSources({SOURCE_WEDGE}, n, false);
        break;
    case STEREO_IEM_CHANNEL:
        ClaimSources({SOURCE_IEM}, UWORD(2 * n + side), false);
        break;
    default:
        TRACE_ERROR("Unhandled Channel Type %d", int(mCST));
        return;
    }
    mPointsClaimed = true;
}

void cChannel::ReleaseAllParentage()
{
    mPointsClaimed = false;
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
}

cAudioReceivePoint* cChannel::FindReceivePoint(std::initializer_list<int> types) const
{
    for (cAudioReceivePoint* point : cAudioReceivePointParent::GetReceivePoints())
    {
        for (const int type : types)
        {
            if (int(point->GetKey().mTargetType) == type)
            {
                return point;
            }
        }
    }
    return nullptr;
}

cAudioSendPoint* cChannel::FindSendPoint(std::initializer_list<int> types) const
{
    for (cAudioSendPoint* point : cAudioSendPointParent::GetSendPoints())
    {
        for (const int type : types)
        {
            if (int(point->GetKey().mSourceType) == type)
            {
                return point;
            }
        }
    }
    return nullptr;
}

namespace
{
const std::initializer_list<int> MIX_STARTS = {TARGET_FX_RETURN_INPUT,
                                               TARGET_GROUP_EXT_IN,
                                               TARGET_STEREO_GROUP_EXT_IN_LEFT,
                                               TARGET_STEREO_GROUP_EXT_IN_RIGHT,
                                               TARGET_AUX_EXT_IN,
                                               TARGET_STEREO_AUX_EXT_IN_LEFT,
                                               TARGET_STEREO_AUX_EXT_IN_RIGHT,
                                               TARGET_MAIN_EXT_IN,
                                               TARGET_MATRIX_EXT_IN,
                                               TARGET_STEREO_MATRIX_EXT_IN_LEFT,
                                               TARGET_STEREO_MATRIX_EXT_IN_RIGHT,
                                               TARGET_INPUT_SOURCE_A,
                                               TARGET_INPUT_SOURCE_B,
                                               TARGET_INPUT_SOURCE_C,
                                               TARGET_INPUT_SOURCE_D};
const std::initializer_list<int> INSERT_A_RETURNS = {TARGET_INPUT_INSERT_RETURN_A,
                                                     TARGET_GROUP_INSERT_RETURN,
                                                     TARGET_STEREO_GROUP_INSERT_RETURN_LEFT,
                                                     TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT,
                                                     TARGET_AUX_INSERT_RETURN,
                                                     TARGET_STEREO_AUX_INSERT_RETURN_LEFT,
                                                     TARGET_STEREO_AUX_INSERT_RETURN_RIGHT,
                                                     TARGET_MAIN_INSERT_RETURN,
                                                     TARGET_MATRIX_INSERT_RETURN,
                                                     TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT,
                                                     TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT};
const std::initializer_list<int> INSERT_B_RETURNS = {TARGET_INPUT_INSERT_RETURN_B};
const std::initializer_list<int> INSERT_A_SENDS = {SOURCE_INPUT_INSERT_SEND_A,      SOURCE_MONO_GROUP_INSERT_SEND,
                                                   SOURCE_STEREO_GROUP_INSERT_SEND, SOURCE_MONO_AUX_INSERT_SEND,
                                                   SOURCE_STEREO_AUX_INSERT_SEND,   SOURCE_MAIN_INSERT_SEND,
                                                   SOURCE_MONO_MATRIX_INSERT_SEND,  SOURCE_STEREO_MATRIX_INSERT_SEND};
const std::initializer_list<int> INSERT_B_SENDS = {SOURCE_INPUT_INSERT_SEND_B};
} // namespace

bool cChannel::HasMixInput() const
{
    return IsMixOutput() && !IsFXSend() && !IsPAFL();
}

cAudioReceivePoint* cChannel::FindInputStart(eActiveInputSource source, bool trace) const
{
    if (source > ACTIVE_INPUT_SOURCE_D)
    {
        TRACE_ERROR("Unhandled ActiveInputSource: %d", int(source));
    }
    else if (IsInput())
    {
        const eAudioTargetType type = INPUT_STARTS[source == ACTIVE_INPUT_SOURCE_OFF ? 0 : source - 1];
        if (cAudioReceivePoint* point = FindReceivePoint({int(type)}))
        {
            return point;
        }
    }
    if (trace)
    {
        TRACE_ERROR("no input channel start found: %d:%d", int(mChannelType), int(mChannelNumber));
    }
    return nullptr;
}

cAudioReceivePoint* cChannel::GetInputChannelStart(eActiveInputSource source) const
{
    if (!mPointsClaimed && IsInput())
    {
        return mPointManager->GetNullReceivePoint();
    }
    cAudioReceivePoint* point = FindInputStart(source, true);
    return point != nullptr ? point : mPointManager->GetNullReceivePoint();
}

cAudioSendPoint* cChannel::GetInputChannelSource(eActiveInputSource source) const
{
    return GetInputChannelStart(source)->GetSendPoint();
}

bool cChannel::HasActiveInputSourceAssigned(eActiveInputSource source) const
{
    return GetInputChannelSource(source) != mPointManager->GetNullSendPoint();
}

eActiveInputSource cChannel::GetActiveInputSource() const
{
    if (!IsInput())
    {
        TRACE_ERROR("GetActiveInputSource() called on non input channel: %d:%d", int(mChannelType),
                    int(mChannelNumber));
        return ACTIVE_INPUT_SOURCE_OFF;
    }
    if (mActiveInputManager == nullptr)
    {
        return ACTIVE_INPUT_SOURCE_OFF;
    }
    const int left = mStereo && !mLeftHandSide ? mChannelNumber - 1 : mChannelNumber;
    return mActiveInputManager->GetActiveInputSource(UBYTE(left));
}

cAudioReceivePoint* cChannel::GetMixChannelStart() const
{
    if (!mPointsClaimed)
    {
        return mPointManager->GetNullReceivePoint();
    }
    cAudioReceivePoint* point = HasMixInput() ? FindReceivePoint(MIX_STARTS) : nullptr;
    if (point == nullptr)
    {
        TRACE_ERROR("no mix channel start found: %d:%d", int(mChannelType), int(mChannelNumber));
        return mPointManager->GetNullReceivePoint();
    }
    return point;
}

cAudioSendPoint* cChannel::GetInputSource() const
{
    cAudioReceivePoint* start = nullptr;
    if (mPointsClaimed && IsInput())
    {
        start = FindInputStart(GetActiveInputSource(), false);
    }
    else if (mPointsClaimed && HasMixInput())
    {
        start = FindReceivePoint(MIX_STARTS);
    }
    return start != nullptr ? start->GetSendPoint() : mPointManager->GetNullSendPoint();
}

bool cChannel::HasInputAssigned() const
{
    return GetInputSource() != mPointManager->GetNullSendPoint();
}

cAudioReceivePoint* cChannel::GetChannelVirtualStart() const
{
    cAudioReceivePoint* point = IsInput() ? FindReceivePoint({TARGET_INPUT_VIRTUAL_SOURCE}) : nullptr;
    return point != nullptr ? point : mPointManager->GetNullReceivePoint();
}

cAudioSendPoint* cChannel::GetVirtualInputSource() const
{
    return GetChannelVirtualStart()->GetSendPoint();
}

bool cChannel::HasVirtualInputAssigned() const
{
    return IsInput() && GetVirtualInputSource() != mPointManager->GetNullSendPoint();
}

cAudioSendPoint* cChannel::GetInsertSendPoint(eInsertPoint insert) const
{
    if (!mPointsClaimed)
    {
        return mPointManager->GetNullSendPoint();
    }
    cAudioSendPoint* point = FindSendPoint(insert == INSERT_POINT_A ? INSERT_A_SENDS : INSERT_B_SENDS);
    if (point == nullptr)
    {
        TRACE_ERROR("no insert send point found, mChannelType: %d,  mChannelNumber: %d,  mCST: %d,  mCSTN: %d",
                    int(mChannelType), int(mChannelNumber), int(mCST), int(mCSTN));
        return mPointManager->GetNullSendPoint();
    }
    return point;
}

cAudioReceivePoint* cChannel::GetInsertReturnPoint(eInsertPoint insert) const
{
    if (!mPointsClaimed)
    {
        return mPointManager->GetNullReceivePoint();
    }
    cAudioReceivePoint* point = FindReceivePoint(insert == INSERT_POINT_A ? INSERT_A_RETURNS : INSERT_B_RETURNS);
    if (point == nullptr)
    {
        TRACE_ERROR("no insert return point found, mChannelType: %d,  mChannelNumber: %d,  mCST: %d,  mCSTN: %d",
                    int(mChannelType), int(mChannelNumber), int(mCST), int(mCSTN));
        return mPointManager->GetNullReceivePoint();
    }
    return point;
}

QList<sASRPMTask> cChannel::CreateSetInputChannelSourceTask(eActiveInputSource source, cAudioSendPoint* sendPoint) const
{
    cAudioReceivePoint* start = FindInputStart(source, false);
    if (start == nullptr)
    {
        TRACE_ERROR("Input %d source not set. %s", int(source),
                    sendPoint ? sendPoint->GetDescription().toLocal8Bit().constData() : "");
        return {};
    }
    return {sASRPMTask{ASRPM_TASK_SET_TARGET_TO_HAVE_SOURCE, start, sendPoint}};
}

QList<sASRPMTask> cChannel::CreateSetMixExternalInputTask(cAudioSendPoint* sendPoint) const
{
    cAudioReceivePoint* start = FindReceivePoint(MIX_STARTS);
    if (start == nullptr)
    {
        TRACE_ERROR("MixExternalInput source not set. %s",
                    sendPoint ? sendPoint->GetDescription().toLocal8Bit().constData() : "");
        return {};
    }
    return {sASRPMTask{ASRPM_TASK_SET_TARGET_TO_HAVE_SOURCE, start, sendPoint}};
}

QList<sASRPMTask> cChannel::CreateSetVirtualInputTask(cAudioSendPoint* sendPoint) const
{
    cAudioReceivePoint* start = FindReceivePoint({TARGET_INPUT_VIRTUAL_SOURCE});
    if (start == nullptr)
    {
        TRACE_ERROR("Virtual input source not set. %s",
                    sendPoint ? sendPoint->GetDescription().toLocal8Bit().constData() : "");
        return {};
    }
    return {sASRPMTask{ASRPM_TASK_SET_TARGET_TO_HAVE_SOURCE, start, sendPoint}};
}

QList<sASRPMTask> cChannel::CreateSetInsertReturnSourceTask(cAudioSendPoint* source, eInsertPoint insert) const
{
    cAudioReceivePoint* point = FindReceivePoint(insert == INSERT_POINT_A ? INSERT_A_RETURNS : INSERT_B_RETURNS);
    if (point == nullptr)
    {
        TRACE_ERROR("Insert Return source not set. %s",
                    source ? source->GetDescription().toLocal8Bit().constData() : "");
        return {};
    }
    return {sASRPMTask{ASRPM_TASK_SET_TARGET_TO_HAVE_SOURCE, point, source}};
}

void cChannel::PerformTasks(const QList<sASRPMTask>& tasks)
{
    mPointManager->PerformTasks(tasks);
}

QList<sASRPMTask> cChannel::PairedTasks(QList<sASRPMTask> (cChannel::*builder)(cAudioSendPoint*) const,
                                        cAudioSendPoint* left, cAudioSendPoint* right)
{
    QList<sASRPMTask> tasks = (this->*builder)(left);
    if (mStereo && mPairedChannel != nullptr)
    {
        tasks += (mPairedChannel->*builder)(right);
    }
    return tasks;
}

void cChannel::SetInputChannelSource(eActiveInputSource source, cAudioSendPoint* left, cAudioSendPoint* right)
{
    if (!IsInput())
    {
        return;
    }
    QList<sASRPMTask> tasks = CreateSetInputChannelSourceTask(source, left);
    if (mStereo && mPairedChannel != nullptr)
    {
        tasks += mPairedChannel->CreateSetInputChannelSourceTask(source, right);
    }
    PerformTasks(tasks);
}

void cChannel::SetMixExternalInputSource(cAudioSendPoint* left, cAudioSendPoint* right)
{
    if (HasMixInput())
    {
        PerformTasks(PairedTasks(&cChannel::CreateSetMixExternalInputTask, left, right));
    }
}

void cChannel::SetVirtualInputSource(cAudioSendPoint* left, cAudioSendPoint* right)
{
    PerformTasks(PairedTasks(&cChannel::CreateSetVirtualInputTask, left, right));
}

void cChannel::SetActiveInputChannel(UBYTE ActiveInputSource)
{
    if (IsInput() && mActiveInputManager != nullptr)
    {
        mActiveInputManager->UISetActiveInputSource(eActiveInputSource(ActiveInputSource), mChannelNumber);
    }
}

void cChannel::ValidateAllChanges()
{
    QList<sASRPMTask> tasks = StereoInputAndMixValidation();
    if (tasks.isEmpty())
    {
        tasks = StereoVirtualInputValidation();
    }
    if (!tasks.isEmpty())
    {
        PerformTasks(tasks);
    }
}

QList<sASRPMTask> cChannel::StereoValidation(cAudioReceivePoint* left, cAudioReceivePoint* right,
                                             eValidationRule rule) const
{
    if (left == nullptr || right == nullptr)
    {
        return {};
    }
    const sAudioSource source = left->GetSendPoint()->GetKey();
    const eAudioSourceType t = source.mSourceType;
    const int n = source.mSourceNumber;
    bool same = t == SOURCE_MUTED_CHANNEL;
    if (rule != VALIDATION_INSERT)
    {
        same = same || t == SOURCE_MONO_GROUP_OUT || t == SOURCE_MONO_AUX_OUT || t == SOURCE_MONO_MATRIX_OUT ||
               (t == SOURCE_MONITOR_OUTPUT && n == 9);
    }
    if (rule == VALIDATION_STEREO)
    {
        same = same || (t == SOURCE_SIG_GEN && n == 0);
    }
    const sAudioSource expected(t, UWORD(same ? n : n + 1));
    if (right->GetSendPoint()->GetKey() == expected)
    {
        return {};
    }
    return {sASRPMTask{ASRPM_TASK_SET_TARGET_TO_HAVE_SOURCE, right, mPointManager->GetSendPoint(expected)}};
}

QList<sASRPMTask> cChannel::StereoInputAndMixValidation() const
{
    if (!mStereo || !(IsInput() || HasMixInput()) || mPairedChannel == nullptr)
    {
        return {};
    }
    if (!mLeftHandSide)
    {
        return mPairedChannel->StereoInputAndMixValidation();
    }
    QList<sASRPMTask> tasks;
    if (IsInput())
    {
        for (const eActiveInputSource source :
             {ACTIVE_INPUT_SOURCE_A, ACTIVE_INPUT_SOURCE_B, ACTIVE_INPUT_SOURCE_C, ACTIVE_INPUT_SOURCE_D})
        {
            tasks += StereoValidation(FindInputStart(source, false), mPairedChannel->FindInputStart(source, false));
        }
        tasks += InsertValidation(INSERT_POINT_A);
        tasks += InsertValidation(INSERT_POINT_B);
    }
    else
    {
        tasks += StereoValidation(FindReceivePoint(MIX_STARTS), mPairedChannel->FindReceivePoint(MIX_STARTS));
        tasks += InsertValidation(INSERT_POINT_A);
    }
    return tasks;
}

QList<sASRPMTask> cChannel::StereoVirtualInputValidation() const
{
    if (!mStereo || !IsInput() || mPairedChannel == nullptr)
    {
        return {};
    }
    if (!mLeftHandSide)
    {
        return mPairedChannel->StereoVirtualInputValidation();
    }
    return StereoValidation(GetChannelVirtualStart(), mPairedChannel->GetChannelVirtualStart(), VALIDATION_VIRTUAL);
}

QList<sASRPMTask> cChannel::InsertValidation(eInsertPoint insert) const
{
    if (mPairedChannel == nullptr)
    {
        return {};
    }
    return StereoValidation(GetInsertReturnPoint(insert), mPairedChannel->GetInsertReturnPoint(insert),
                            VALIDATION_INSERT);
}

void cChannel::ReceivePointUpdated()
{
    bool sourceUpdated[4] = {};
    bool mixStartUpdated = false;
    bool insertReturnUpdated = false;
    bool virtualUpdated = false;
    for (cAudioReceivePoint* point : cAudioReceivePointParent::GetReceivePoints())
    {
        const int type = point->GetKey().mTargetType;
        const bool updated = point->IsUpdated(this);
        for (int source = 0; source < 4; ++source)
        {
            sourceUpdated[source] =
                sourceUpdated[source] || (IsInput() && updated && type == int(INPUT_STARTS[source]));
        }
        if (HasMixInput() && std::find(MIX_STARTS.begin(), MIX_STARTS.end(), type) != MIX_STARTS.end())
        {
            mixStartUpdated = mixStartUpdated || updated;
        }
        if (std::find(INSERT_A_RETURNS.begin(), INSERT_A_RETURNS.end(), type) != INSERT_A_RETURNS.end() ||
            type == TARGET_INPUT_INSERT_RETURN_B)
        {
            insertReturnUpdated = insertReturnUpdated || updated;
        }
        if (type == TARGET_INPUT_VIRTUAL_SOURCE)
        {
            virtualUpdated = virtualUpdated || updated;
        }
    }
    SetCurrentPreampProperties();
    emit ReceivePointUpdated(this);
    if (IsInput() || HasMixInput())
    {
        emit HasInputAssignedChanged(HasInputAssigned());
    }
    if (IsInput())
    {
        emit HasVirtualInputAssignedChanged(HasVirtualInputAssigned());
        for (int source = 0; source < 4; ++source)
        {
            if (sourceUpdated[source])
            {
                emit InputChannelStartReceivePointUpdated(eActiveInputSource(source + 1), this);
            }
        }
        const eActiveInputSource active = GetActiveInputSource();
        if (active > ACTIVE_INPUT_SOURCE_D)
        {
            TRACE_ERROR("Unhandled eActiveInputSource: %d", int(active));
        }
        else if (sourceUpdated[active == ACTIVE_INPUT_SOURCE_OFF ? 0 : active - 1])
        {
            emit ActiveInputChannelStartReceivePointUpdated(this);
        }
    }
    if (mixStartUpdated)
    {
        emit MixChannelStartReceivePointUpdated(this);
    }
    if (insertReturnUpdated)
    {
        emit InsertReturnReceivePointUpdated(this);
    }
    if (virtualUpdated)
    {
        emit VirtualSourceReceivePointUpdated(this);
    }
}

void cChannel::SendPointUpdated()
{
    bool insertUpdated = false;
    for (cAudioSendPoint* point : cAudioSendPointParent::GetSendPoints())
    {
        const int type = point->GetKey().mSourceType;
        const bool insertSend = std::find(INSERT_A_SENDS.begin(), INSERT_A_SENDS.end(), type) != INSERT_A_SENDS.end() ||
                                type == SOURCE_INPUT_INSERT_SEND_B;
        if (insertSend && point->IsUpdated(this))
        {
            insertUpdated = true;
        }
    }
    emit SendPointUpdated(this);
    if (insertUpdated)
    {
        emit InsertSendPointUpdated(this);
    }
}

void cChannel::ActiveInputChannelUpdated(UBYTE InputChannel, eActiveInputSource ActiveInputSource)
{
    if (InputChannel != mChannelNumber)
    {
        return;
    }
    SetCurrentPreampProperties();
    emit ReceivePointUpdated(this);
    emit HasInputAssignedChanged(HasInputAssigned());
    emit ActiveInputChannelStartReceivePointUpdated(this);
    emit ActiveInputChannelChanged(UBYTE(ActiveInputSource));
}

void cChannel::TopologyChanged(eGigaVNXConnection)
{
    SetCurrentPreampProperties();
    emit ReceivePointUpdated(this);
}

bool cChannel::IsMixBus() const
{
    switch (mCST)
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

sMeterPoint cChannel::Meter(bool applies, SLONG type, int index, const char* trace) const
{
    if (!applies)
    {
        TRACE_ERROR(trace, int(mCST));
        return sMeterPoint();
    }
    return sMeterPoint(type, index);
}

sMeterPoint cChannel::GetMainMeterPoint() const
{
    const int right = mLeftHandSide ? 0 : 1;
    switch (mCST)
    {
    case INPUT_CHANNEL:
        return sMeterPoint(5, mChannelNumber);
    case MONO_FX_SEND_CHANNEL:
        return sMeterPoint(26, GetFXUnitNumber());
    case STEREO_FX_SEND_CHANNEL:
        return sMeterPoint(24 + right, GetFXUnitNumber());
    case FX_RETURN_CHANNEL:
        return sMeterPoint(31 + right, GetFXUnitNumber());
    case MONO_WEDGE_CHANNEL:
        return sMeterPoint(21, 0);
    case STEREO_IEM_CHANNEL:
        return sMeterPoint(19 + right, 0);
    default:
        return Meter(IsMixBus(), 15, mChannelNumber, "No Main Meter for ChannelStripType: %d");
    }
}

sMeterPoint cChannel::GetPostDelayMeterPoint() const
{
    return Meter(mCST == INPUT_CHANNEL, 5, mChannelNumber, "No PostDelay Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetMixPostFaderMuteMeterPoint() const
{
    return Meter(IsMixBus(), 15, mChannelNumber, "No MixPostFaderMute Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetFXSendMeterPoint() const
{
    if (mCST == STEREO_FX_SEND_CHANNEL)
    {
        return sMeterPoint(mLeftHandSide ? 24 : 25, GetFXUnitNumber());
    }
    return Meter(mCST == MONO_FX_SEND_CHANNEL, 26, mCST == MONO_FX_SEND_CHANNEL ? GetFXUnitNumber() : 0,
                 "No FXSend Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetFXUnitPostEQMeterPoint() const
{
    const bool fxReturn = mCST == FX_RETURN_CHANNEL;
    return Meter(fxReturn, mLeftHandSide ? 31 : 32, fxReturn ? GetFXUnitNumber() : 0,
                 "No FXReturnPreFadePostEQ Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetFXUnitPreEQMeterPoint() const
{
    const bool fxReturn = mCST == FX_RETURN_CHANNEL;
    return Meter(fxReturn, mLeftHandSide ? 27 : 28, fxReturn ? GetFXUnitNumber() : 0,
                 "No FXReturnPreFadePreEQ Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPAFLChannelMeterPoint() const
{
    if (mCST == STEREO_IEM_CHANNEL)
    {
        return sMeterPoint(mLeftHandSide ? 19 : 20, 0);
    }
    return Meter(mCST == MONO_WEDGE_CHANNEL, 21, 0, "No PAFL Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostDigitalAttenMeterPoint() const
{
    return Meter(mCST == INPUT_CHANNEL || IsMixBus(), mCST == INPUT_CHANNEL ? 1 : 10, mChannelNumber,
                 "No PostDigitalAtten Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostPreampModelMeterPoint() const
{
    return Meter(mCST == INPUT_CHANNEL, 2, mChannelNumber, "No PostPreampModel Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostPEQMeterPoint() const
{
    if (mCST == FX_RETURN_CHANNEL)
    {
        return GetFXUnitPostEQMeterPoint();
    }
    return Meter(mCST == INPUT_CHANNEL || IsMixBus(), mCST == INPUT_CHANNEL ? 3 : 12, mChannelNumber,
                 "No PostPEQ Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostGEQMeterPoint() const
{
    return Meter(IsMixBus(), 13, mChannelNumber, "No PostGEQ Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostCompMeterPoint() const
{
    return Meter(mCST == INPUT_CHANNEL || IsMixBus(), mCST == INPUT_CHANNEL ? 4 : 14, mChannelNumber,
                 "No PostComp Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostGateSCMeterPoint() const
{
    return Meter(mCST == INPUT_CHANNEL, 6, mChannelNumber, "No PostGateSC Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostCompSCMeterPoint() const
{
    return Meter(mCST == INPUT_CHANNEL || IsMixBus(), mCST == INPUT_CHANNEL ? 7 : 17, mChannelNumber,
                 "No PostCompSC Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetGateGRMeterPoint() const
{
    return Meter(mCST == INPUT_CHANNEL, 8, mChannelNumber, "No GateGR Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetCompGRMeterPoint() const
{
    return Meter(mCST == INPUT_CHANNEL || IsMixBus(), mCST == INPUT_CHANNEL ? 9 : 18, mChannelNumber,
                 "No CompGR Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetPostMixMatrixMeterPoint() const
{
    return Meter(IsMixBus(), 11, mChannelNumber, "No PostMixMatrix Meter for ChannelStripType: %d");
}

sMeterPoint cChannel::GetMixPostInsertMeterPoint() const
{
    return Meter(IsMixBus(), 16, mChannelNumber, "No MixPostInsert Meter for ChannelStripType: %d");
}

namespace
{
// The bus text of the processing units' names; mono and stereo buses differ.
const char* BusText(eChannelStripType type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
        return "Mono Group";
    case STEREO_GROUP_CHANNEL:
        return "Stereo Group";
    case MONO_AUX_CHANNEL:
        return "Mono Aux";
    case STEREO_AUX_CHANNEL:
        return "Stereo Aux";
    case MAIN_CHANNEL:
        return "Main";
    case MONO_MATRIX_CHANNEL:
        return "Mono Matrix";
    case STEREO_MATRIX_CHANNEL:
        return "Stereo Matrix";
    default:
        return "";
    }
}
} // namespace

QString cChannel::MixUnitName(const char* format, const char* trace) const
{
    if (!IsMixBus())
    {
        TRACE_ERROR(trace, int(mCST));
        return QString();
    }
    const char* side = !mStereo ? "" : mLeftHandSide ? "Left" : "Right";
    return QString::fromLatin1(cDiscovery::GetRackPrefix()) + QString::asprintf(format, BusText(mCST), mCSTN + 1, side);
}

QString cChannel::InputUnitName(const char* format, const char* trace) const
{
    if (mCST != INPUT_CHANNEL)
    {
        TRACE_ERROR(trace, int(mCST));
        return QString();
    }
    return QString::fromLatin1(cDiscovery::GetRackPrefix()) + QString::asprintf(format, mChannelNumber + 1);
}

QString cChannel::GetDigitalAttenuatorName() const
{
    if (mCST == INPUT_CHANNEL)
    {
        return QString::fromLatin1(cDiscovery::GetRackPrefix()) +
               QString::asprintf("Digital Attenuator Input Channel %02d", mCSTN + 1);
    }
    return MixUnitName("Digital Attenuator, %s Channel %02d %s",
                       "No GetDigitalAttenuatorName for ChannelStripType: %d");
}

QString cChannel::GetHPFAudioObjectName() const
{
    return InputUnitName("Highpass Filter Input Channel %02d", "No GetHPFAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetLPFAudioObjectName() const
{
    return InputUnitName("Lowpass Filter Input Channel %02d", "No GetLPFAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetGateAudioObjectName() const
{
    return InputUnitName("Gate, Input Channel %02d", "No GetGateAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetGateSCFAudioObjectName() const
{
    return InputUnitName("SCF Gate, Input Channel %02d", "No GetGateSCFAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetStereoImageAudioObjectName() const
{
    return InputUnitName("Stereo Image Input Channel %02d",
                         "No GetStereoImageAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetPreampModelAudioObjectName() const
{
    return InputUnitName("Preamp Model Input Channel %02d",
                         "No GetPreampModelAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetCompAudioObjectName() const
{
    if (mCST == INPUT_CHANNEL)
    {
        return InputUnitName("Compressor, Input Channel %02d", "");
    }
    return MixUnitName("Compressor, %s Channel %02d %s", "No GetCompAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetPEQAudioObjectName() const
{
    if (mCST == INPUT_CHANNEL)
    {
        return InputUnitName("Parametric EQ, Input Channel %02d", "");
    }
    if (mCST == FX_RETURN_CHANNEL)
    {
        TRACE_ERROR("This has an FX Unit PEQ. No GetPEQAudioObjectName for ChannelStripType: %d", int(mCST));
    }
    return MixUnitName("Parametric EQ, %s Channel %02d %s", "No GetPEQAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetGEQAudioObjectName() const
{
    return MixUnitName("Graphic EQ, %s Channel %02d %s", "No GetGEQAudioObjectName for ChannelStripType: %d");
}

QString cChannel::GetDelayAudioObjectName() const
{
    if (mCST == INPUT_CHANNEL)
    {
        return InputUnitName("Delay, Input Channel %02d", "");
    }
    if (!IsMixBus() && !IsFXSend())
    {
        TRACE_ERROR("No Delay for channel type %d", int(mCST));
        return QString();
    }
    const char* side = !mStereo ? "" : mLeftHandSide ? "Left" : "Right";
    return QString::fromLatin1(cDiscovery::GetRackPrefix()) +
           QString::asprintf("Mix Delay, %s Channel %02d %s", GetChannelTypeName(), mCSTN + 1, side);
}

QString cChannel::GetFXUnitPEQAudioObjectName() const
{
    if (mCST != FX_RETURN_CHANNEL)
    {
        TRACE_ERROR("No GetFXUnitPEQAudioObjectName for ChannelStripType: %d", int(mCST));
        return QString();
    }
    return QString::fromLatin1(cDiscovery::GetRackPrefix()) + QString::asprintf(mLeftHandSide ? "Parametric EQ, FX Return Left %02d"
                                                                               : "Parametric EQ, FX Return Right %02d",
                                                                 mCSTN + 1);
}

const char* cChannel::CachedName(eCachedName which, bool applies, const QString& name, const char* trace)
{
    if (!applies)
    {
        TRACE_ERROR("%s", trace);
        return nullptr;
    }
    QByteArray& cached = mCachedNames[which];
    if (cached.isEmpty())
    {
        cached = name.toLatin1();
    }
    return cached.constData();
}

const char* cChannel::GetHPFIntermediateName()
{
    return CachedName(NAME_HPF, IsInput(),
                      QString::asprintf("%sHighpass Filter Input Channel %02d - Intermediate", cDiscovery::GetRackPrefix(), mCSTN + 1),
                      "Asking to GetHPFIntermediateName() on an invalid channel!");
}

const char* cChannel::GetLPFIntermediateName()
{
    return CachedName(NAME_LPF, IsInput(),
                      QString::asprintf("%sLowpass Filter Input Channel %02d - Intermediate", cDiscovery::GetRackPrefix(), mCSTN + 1),
                      "Asking to GetLPFIntermediateName() on an invalid channel!");
}

const char* cChannel::GetGateIntermediateName()
{
    return CachedName(NAME_GATE, IsInput(),
                      QString::asprintf("%sGate, Input Channel %02d - Intermediate", cDiscovery::GetRackPrefix(), mCSTN + 1),
                      "Asking to GetGateIntermediateName() on an invalid channel!");
}

const char* cChannel::GetCompIntermediateName()
{
    const char* format =
        IsInput() ? "%sCompressor, Input Channel %02d - Intermediate" : "%sCompressor, Mix Channel %02d - Intermediate";
    return CachedName(NAME_COMP, IsInput() || IsMixOutput(),
                      QString::asprintf(format, cDiscovery::GetRackPrefix(), mChannelNumber + 1),
                      "Asking to GetCompIntermediateName() on an invalid channel!");
}

const char* cChannel::GetPEQIntermediateName()
{
    const char* format = IsInput() ? "%sParametric EQ, Input Channel %02d - Intermediate"
                                   : "%sParametric EQ, Mix Channel %02d - Intermediate";
    return CachedName(NAME_PEQ, IsInput() || IsMixOutput(), QString::asprintf(format, cDiscovery::GetRackPrefix(), mChannelNumber + 1),
                      "Asking to GetPEQIntermediateName() on an invalid channel!");
}

const char* cChannel::GetFXUnitPEQIntermediateName()
{
    return CachedName(
        NAME_FX_UNIT_PEQ, IsFXReturn(),
        QString::asprintf("%sParametric EQ, FX Return %02d - Intermediate", cDiscovery::GetRackPrefix(), mChannelNumber / 2 + 1),
        "Asking to GetFXUnitPEQIntermediateName() on a channel that is not an FX return!");
}

const char* cChannel::GetProcessingOrderingSelectNetObjectName()
{
    return CachedName(
        NAME_PROCESSING_ORDER, IsInput(),
        QString::asprintf("%sProcessing Ordering Select, Input Channel %02d", cDiscovery::GetRackPrefix(), mChannelNumber + 1),
        "Asking to GetProcessingOrderingSelectNetObjectName() on an invalid channel!");
}

QList<sASRPMTask> cChannel::CreateSetInsertSendTargetTask(cAudioReceivePoint* target, eInsertPoint insert,
                                                          bool unassignFirst) const
{
    cAudioSendPoint* send = FindSendPoint(insert == INSERT_POINT_A ? INSERT_A_SENDS : INSERT_B_SENDS);
    if (send == nullptr)
    {
        TRACE_ERROR("Insert Send target not set. %s", target ? target->GetDescription().toLocal8Bit().constData() : "");
        return {};
    }
    QList<sASRPMTask> tasks;
    if (unassignFirst)
    {
        tasks.append(sASRPMTask{ASRPM_TASK_UNASSIGN_SEND_POINT, nullptr, send});
    }
    tasks.append(sASRPMTask{ASRPM_TASK_SET_TARGET_TO_HAVE_SOURCE, target, send});
    return tasks;
}

void cChannel::SetInserts(sChannelInsertTargetAndSourcePoints points, eInsertPoint insert)
{
    const bool stereo = mStereo && mPairedChannel != nullptr;
    if (stereo && points.mLeftSendTarget != nullptr && points.mLeftSendTarget != mPointManager->GetNullReceivePoint() &&
        points.mLeftSendTarget == points.mRightSendTarget)
    {
        TRACE_ERROR("Attempt to setup insert for %s :  %d,  with LHS == RHS", GetChannelTypeName(), mCSTN + 1);
    }
    // A unit moved here leaves the insert it served before.
    QList<sASRPMTask> tasks;
    cDynamicsUnitClient* movedDynamicsUnit = nullptr;
    bool fxUnitOnLeft = false;
    const auto parentOf = [](const cAudioReceivePoint* target)
    { return target != nullptr ? target->GetParent() : nullptr; };
    if (cAudioReceivePointParent* parent = parentOf(points.mLeftSendTarget))
    {
        tasks += parent->CreateUnassignInsertReturnTasks();
        if (parent->GetReceivePointParentKind() == POINT_PARENT_DYNAMICS_UNIT)
        {
            movedDynamicsUnit = static_cast<cDynamicsUnitClient*>(parent);
        }
        fxUnitOnLeft = parent->GetReceivePointParentKind() == POINT_PARENT_FX_UNIT;
    }
    // An FX unit's right input follows its left one.
    if (cAudioReceivePointParent* parent = parentOf(points.mRightSendTarget);
        parent != nullptr && parent->GetReceivePointParentKind() == POINT_PARENT_DYNAMICS_UNIT)
    {
        tasks += parent->CreateUnassignInsertReturnTasks();
    }
    tasks += CreateSetInsertSendTargetTask(points.mLeftSendTarget, insert, true);
    if (stereo)
    {
        tasks += mPairedChannel->CreateSetInsertSendTargetTask(points.mRightSendTarget, insert, true);
    }
    else if (fxUnitOnLeft)
    {
        // Both inputs of an FX unit take a mono channel's send.
        tasks += CreateSetInsertSendTargetTask(points.mRightSendTarget, insert, false);
    }
    tasks += CreateSetInsertReturnSourceTask(points.mLeftReturnSource, insert);
    if (stereo)
    {
        tasks += mPairedChannel->CreateSetInsertReturnSourceTask(points.mRightReturnSource, insert);
    }
    if (movedDynamicsUnit != nullptr)
    {
        movedDynamicsUnit->ResetUnit();
    }
    PerformTasks(tasks);
}

bool cChannel::IsDynamicsInsertValid(eInsertPoint insert) const
{
    const bool allowed = insert == INSERT_POINT_B ? IsInput() : (IsInput() || HasMixInput());
    if (!allowed || !mPointsClaimed)
    {
        return false;
    }
    // One side: its send feeds dynamics unit u first and u's output feeds its return.
    const auto unitOf = [insert](const cChannel* channel) -> int
    {
        const cAudioSendPoint* send =
            channel->FindSendPoint(insert == INSERT_POINT_A ? INSERT_A_SENDS : INSERT_B_SENDS);
        const cAudioReceivePoint* ret =
            channel->FindReceivePoint(insert == INSERT_POINT_A ? INSERT_A_RETURNS : INSERT_B_RETURNS);
        if (send == nullptr || ret == nullptr)
        {
            return -1;
        }
        const sAudioTarget target = send->GetFirstReceivePoint()->GetKey();
        if (target.mTargetType != TARGET_ZAREL_INPUT ||
            ret->GetSendPoint()->GetKey() != sAudioSource(SOURCE_DYNAMICS_OUT, target.mTargetNumber))
        {
            return -1;
        }
        return target.mTargetNumber;
    };
    if (!mStereo || mPairedChannel == nullptr)
    {
        return unitOf(this) >= 0;
    }
    const cChannel* left = mLeftHandSide ? this : mPairedChannel;
    const cChannel* right = mLeftHandSide ? mPairedChannel : this;
    const int unit = unitOf(left);
    return unit >= 0 && unit % 2 == 0 && unitOf(right) == unit + 1;
}

cSocketProxyManager* cChannel::SocketProxyManager()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
}

cSocketProxy* cChannel::ProxyOfSocketFeeding(const cAudioSendPoint* point) const
{
    const cSocketProxyManager* proxies = SocketProxyManager();
    if (point == nullptr || proxies == nullptr || point->GetParentType() != POINT_PARENT_SOCKET)
    {
        return nullptr;
    }
    return proxies->GetProxyForSocket(static_cast<const cSocket*>(point->GetParent()));
}

bool cChannel::HasPreamp() const
{
    return mPreampSocket != nullptr && mPreampSocket->HasPreamp();
}

QString cChannel::GetPreampName() const
{
    // The surface socket, not the link channel behind it, owns the preamp.
    return HasPreamp() ? mPreampSocket->GetSocket()->GetPreampName() : QString();
}

void cChannel::SetCurrentPreampProperties()
{
    bool hadPreamp = false;
    if (mPreampSocket != nullptr)
    {
        disconnect(mPreampSocket, &cSocketProxy::HasPreampChanged, this, &cChannel::HasPreampChanged);
        hadPreamp = mPreampSocket->HasPreamp();
        mPreampSocket = nullptr;
    }
    if (mCST != NO_CHANNEL && (IsInput() || HasMixInput()))
    {
        const cAudioSendPoint* feed = mPointsClaimed ? GetInputSource() : mPointManager->GetNullSendPoint();
        mPreampSocket = ProxyOfSocketFeeding(feed);
        if (mPreampSocket != nullptr)
        {
            connect(mPreampSocket, &cSocketProxy::HasPreampChanged, this, &cChannel::HasPreampChanged);
        }
    }
    if (HasPreamp() != hadPreamp)
    {
        emit HasPreampChanged();
    }
}

cSocketProxy* cChannel::GetVirtualSourceSocket() const
{
    return IsInput() ? ProxyOfSocketFeeding(GetVirtualInputSource()) : nullptr;
}

bool cChannel::IsVirtualInputSwitchOn() const
{
    return mVirtualInputDriver != nullptr && mVirtualInputDriver->GetValue();
}

bool cChannel::virtualInputActive() const
{
    const cSocketProxy* proxy = GetVirtualSourceSocket();
    return proxy != nullptr && IsVirtualInputSwitchOn() && proxy->GetRealSocket() != nullptr &&
           proxy->GetRealSocket()->virtualInputActive();
}
