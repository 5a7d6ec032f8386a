#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/GigaVNXConnection.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePointParent.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPointParent.h"
#include "QZTCommon/TouchScreen/UIManagers/ColourChangeListener.h"
#include "QZTCommon/TouchScreen/UIManagers/MeterPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/NameChangeListener.h"

#include <QColor>
#include <QObject>
#include <QString>

class cActiveInputChannelManager;
class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
class cFXUnit;
class cQtSignalSlotSwitchDriver;
class cSocketProxy;
class cSocketProxyManager;
class cUINameColourManager;
struct sASRPMTask;

// The touch screen's model of one channel strip. Its kind and number are fixed;
// which strip it stands for follows the mixer and input configurations
// through SyncState. Owns the patch points of its strip and keeps the two
// sides of a stereo pair patched alike, and links its mute, DCA and
// sound-check switches to the engine objects of its strip. GUI thread only.
class cChannel : public QObject,
                 public cAudioReceivePointParent,
                 public cAudioSendPointParent,
                 public cNameChangeListener,
                 public cColourChangeListener
{
    Q_OBJECT
    Q_PROPERTY(QString name READ GetName NOTIFY NameChanged)
    Q_PROPERTY(QString shortName READ ShortName NOTIFY ShortNameChanged)
    Q_PROPERTY(QString reallyShortName READ reallyShortName NOTIFY reallyShortNameChanged)
    Q_PROPERTY(bool stereo READ IsStereo NOTIFY StereoChanged)
    Q_PROPERTY(bool leftHandSide READ IsLeftHandSide NOTIFY LeftHandSideChanged)
    Q_PROPERTY(QColor colour READ GetQColour NOTIFY ColourChanged)
    Q_PROPERTY(bool isValid READ IsValid NOTIFY IsValidChanged)
    Q_PROPERTY(bool hasGate READ HasGate NOTIFY hasGateChanged)
    Q_PROPERTY(bool hasComp READ HasComp NOTIFY hasCompChanged)
    Q_PROPERTY(bool hasPEQ READ HasPEQ NOTIFY hasPEQChanged)
    Q_PROPERTY(bool hasFXUnitPEQ READ HasFXUnitPEQ NOTIFY hasFXUnitPEQChanged)
    Q_PROPERTY(bool hasLPF READ HasLPF NOTIFY hasLPFChanged)
    Q_PROPERTY(bool hasHPF READ HasHPF NOTIFY hasHPFChanged)
    Q_PROPERTY(bool isInput READ IsInput NOTIFY isInputChanged)
    Q_PROPERTY(bool isMixOutput READ IsMixOutput NOTIFY isMixOutputChanged)
    Q_PROPERTY(bool isDCA READ IsDCA NOTIFY isDCAChanged)
    Q_PROPERTY(bool isFX READ IsFX NOTIFY isFXChanged)
    Q_PROPERTY(bool isFXReturn READ IsFXReturn NOTIFY isFXReturnChanged)
    Q_PROPERTY(bool isMonitor READ IsMonitor NOTIFY isMonitorChanged)
    Q_PROPERTY(bool hasInputAssigned READ HasInputAssigned NOTIFY HasInputAssignedChanged)
    Q_PROPERTY(bool hasVirtualInputAssigned READ HasVirtualInputAssigned NOTIFY HasVirtualInputAssignedChanged)
    Q_PROPERTY(int channelNumber READ GetChannelNumberInt NOTIFY channelNumberChanged)
    Q_PROPERTY(bool isShortFXReturn READ IsShortFXReturn NOTIFY IsShortFXReturnChanged)
    Q_PROPERTY(bool isShortFXSend READ IsShortFXSend NOTIFY IsShortFXSendChanged)
    Q_PROPERTY(bool isVisible READ IsVisible NOTIFY IsVisibleChanged)
    Q_PROPERTY(bool isHiddenFX READ isHiddenFX NOTIFY isHiddenFXChanged)
    Q_PROPERTY(QString part READ GetPart NOTIFY partChanged)
    Q_PROPERTY(bool isMuted READ IsMuted NOTIFY IsMutedChanged)
    Q_PROPERTY(bool isDCAFaderForcedToZero READ isDCAFaderForcedToZero WRITE setDCAFaderForcedToZero NOTIFY
                   isDCAFaderForcedToZeroChanged)
    Q_PROPERTY(bool isMCAActive READ isMCAActive WRITE setMCAActive NOTIFY isMCAActiveChanged)
    // The socket that feeds the channel.
    Q_PROPERTY(bool hasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive NOTIFY virtualInputActiveChanged)

public:
    enum eChannelType : ULONG
    {
        CHANNEL_TYPE_INPUT = 0,
        CHANNEL_TYPE_MIX = 1,
        CHANNEL_TYPE_FX_RETURN = 2,
        CHANNEL_TYPE_DCA = 3,
        CHANNEL_TYPE_MONITOR = 4,
        CHANNEL_TYPE_MIDI = 5,
        CHANNEL_TYPE_MUTE_GROUP = 7,
    };
    Q_ENUM(eChannelType)

    enum eInsertPoint : ULONG
    {
        INSERT_POINT_A = 0,
        INSERT_POINT_B = 1,
    };

    static constexpr int MIX_NONE = 255;
    static constexpr UBYTE FIRST_MUTE_GROUP = 24;

    cChannel(eChannelType type, UBYTE number, cAudioSendReceivePointManager* pointManager,
             cActiveInputChannelManager* activeInputManager, const sMixerConfigurationSettings& mixer,
             const sInputConfigurationSettings& input, bool deferSync);
    ~cChannel() override;

    // Identity and pairing.
    eChannelType GetChannelType() const { return mChannelType; }
    UBYTE GetChannelNumber() const { return mChannelNumber; }
    int GetChannelNumberInt() const { return mChannelNumber; }
    sChannelStripKey GetChannelStripKey() const { return sChannelStripKey(mCST, mCSTN); }
    eChannelStripType GetChannelStripType() const { return mCST; }
    UBYTE GetChannelStripTypeNumber() const { return mCSTN; }
    bool IsStereo() const { return mStereo; }
    bool IsLeftHandSide() const { return mLeftHandSide; }
    bool IsValid() const { return mCST != NO_CHANNEL; }
    bool IsVisible() const { return IsValid() && mLeftHandSide; }
    UBYTE GetBusNumber() const { return mBusNumber; }
    UBYTE GetMixNumber() const { return mMixNumber; }
    const QString& GetPart() const { return mPart; }
    const QString& GetMixerObjectName() const { return mMixerObjectName; }
    cChannel* GetPairedChannel() const { return mStereo ? mPairedChannel : nullptr; }
    void SetPairedChannel(cChannel* channel);
    bool IsMain() const { return mCST == MAIN_CHANNEL; }
    bool IsAux() const { return mCST == MONO_AUX_CHANNEL || mCST == STEREO_AUX_CHANNEL; }
    bool IsMatrix() const { return mCST == MONO_MATRIX_CHANNEL || mCST == STEREO_MATRIX_CHANNEL; }
    bool IsFXSend() const { return mCST == MONO_FX_SEND_CHANNEL || mCST == STEREO_FX_SEND_CHANNEL; }
    bool IsPAFL() const { return mCST == MONO_WEDGE_CHANNEL || mCST == STEREO_IEM_CHANNEL; }
    bool IsInput() const { return mChannelType == CHANNEL_TYPE_INPUT; }
    bool IsMixOutput() const { return mChannelType == CHANNEL_TYPE_MIX; }
    bool IsDCA() const { return mChannelType == CHANNEL_TYPE_DCA; }
    bool IsFX() const { return IsFXSend() || IsFXReturn(); }
    bool IsFXReturn() const { return mChannelType == CHANNEL_TYPE_FX_RETURN; }
    bool IsMonitor() const { return mChannelType == CHANNEL_TYPE_MONITOR; }
    bool IsMuteGroup() const { return mChannelType == CHANNEL_TYPE_MUTE_GROUP; }
    UBYTE GetMixSourceNumber() const;
    UBYTE GetFXUnitNumber() const;

    // Names and colours.
    QString GetName() const;
    eLCDBacklightColours GetColour() const;
    QColor GetQColour() const;
    void SetName(const QString& name);
    void ResetName();
    void SetColour(eLCDBacklightColours colour);
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;

    QString GetChannelNumberString() const;
    QString ShortName() const;
    QString reallyShortName() const;
    const char* GetChannelTypeName() const;
    const char* GetChannelTypeShortName() const;
    QString GetReallyShortChannelTypeName() const;

    // Processing presence.
    bool HasGate() const { return IsInput(); }
    bool HasHPF() const { return IsInput(); }
    bool HasLPF() const { return IsInput(); }
    bool HasPreampModel() const { return IsInput(); }
    bool HasPEQ() const;
    bool HasComp() const { return HasPEQ(); }
    bool HasGEQ() const { return IsMixOutput() && mMixProcessing; }
    bool HasFXUnitPEQ() const { return IsFXReturn(); }
    bool HasStereoImage() const { return IsInput() && mStereo; }
    bool HasInserts() const { return HasInserts(INSERT_POINT_A); }
    bool HasInserts(eInsertPoint insert) const;
    bool HasDelays() const;
    bool HasChannelTypeGotPreamp() const;
    int GetNumberOfParamEQBands() const;

    bool IsShortFXSend() const { return mShortFXSend; }
    bool IsShortFXReturn() const { return mShortFXReturn; }
    bool isHiddenFX() const;

    // State synchronisation.
    void SyncState(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input, bool initial);
    // The engine object names are kept per strip key; a new rack needs new ones.
    void DropCachedNames();
    UWORD GetMuteParam() const;
    UWORD GetDCAMuteParam() const;
    // Where the mute links are made: the mixer object name and the two methods.
    const QString& GetLinkedMixerName() const { return mLastLinkedMixerName; }
    UWORD GetLinkedMuteParam() const { return mMuteParam; }
    UWORD GetLinkedDCAMuteParam() const { return mDCAMuteParam; }
    // The intermediate the virtual-input switch follows; empty for non-inputs.
    const QString& GetVirtualInputIntermediateName() const { return mVirtualInputIntermediateName; }
    // Link (remove 0) or unlink (remove 255) the mute switches to the stored
    // mixer object name and parameters; the switch is made on first use.
    void LinkMute(UBYTE remove);
    void LinkDCAMute(UBYTE remove);
    bool IsMuted() const;
    bool isDCAFaderForcedToZero() const;
    bool isMCAActive() const;

    // Audio points and patching.
    void ClaimAudioParentage();
    void ReleaseAllParentage();
    bool ArePointsClaimed() const { return mPointsClaimed; }
    cAudioReceivePoint* GetInputChannelStart(eActiveInputSource source) const;
    cAudioSendPoint* GetInputChannelSource(eActiveInputSource source) const;
    bool HasActiveInputSourceAssigned(eActiveInputSource source) const;
    eActiveInputSource GetActiveInputSource() const;
    cAudioReceivePoint* GetMixChannelStart() const;
    cAudioSendPoint* GetInputSource() const;
    bool HasInputAssigned() const;
    cAudioReceivePoint* GetChannelVirtualStart() const;
    cAudioSendPoint* GetVirtualInputSource() const;
    bool HasVirtualInputAssigned() const;
    cAudioSendPoint* GetInsertSendPoint(eInsertPoint insert) const;
    cAudioReceivePoint* GetInsertReturnPoint(eInsertPoint insert) const;

    // Where the insert sends go and where the returns come from, left then right.
    struct sChannelInsertTargetAndSourcePoints
    {
        cAudioReceivePoint* mLeftSendTarget = nullptr;
        cAudioReceivePoint* mRightSendTarget = nullptr;
        cAudioSendPoint* mLeftReturnSource = nullptr;
        cAudioSendPoint* mRightReturnSource = nullptr;
    };
    void SetInserts(sChannelInsertTargetAndSourcePoints points, eInsertPoint insert);
    QList<sASRPMTask> CreateSetInsertSendTargetTask(cAudioReceivePoint* target, eInsertPoint insert,
                                                    bool unassignFirst) const;
    bool IsDynamicsInsertValid(eInsertPoint insert) const;
    bool HasValidDynamicsInsertA() const { return IsDynamicsInsertValid(INSERT_POINT_A); }
    bool HasValidDynamicsInsertB() const { return IsDynamicsInsertValid(INSERT_POINT_B); }

    void SetInputChannelSource(eActiveInputSource source, cAudioSendPoint* left, cAudioSendPoint* right);
    void SetMixExternalInputSource(cAudioSendPoint* left, cAudioSendPoint* right);
    void SetVirtualInputSource(cAudioSendPoint* left, cAudioSendPoint* right);
    QList<sASRPMTask> CreateSetInputChannelSourceTask(eActiveInputSource source, cAudioSendPoint* sendPoint) const;
    QList<sASRPMTask> CreateSetMixExternalInputTask(cAudioSendPoint* sendPoint) const;
    QList<sASRPMTask> CreateSetVirtualInputTask(cAudioSendPoint* sendPoint) const;
    QList<sASRPMTask> CreateSetInsertReturnSourceTask(cAudioSendPoint* source, eInsertPoint insert) const;

    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    void ValidateReceivePointChanges() override { ValidateAllChanges(); }
    void ValidateSendPointChanges() override { ValidateAllChanges(); }
    void ValidateAllChanges();
    QList<sASRPMTask> StereoInputAndMixValidation() const;
    QList<sASRPMTask> StereoVirtualInputValidation() const;
    QList<sASRPMTask> InsertValidation(eInsertPoint insert) const;

    // Meter points; the null meter point, with a trace, where the strip has none.
    sMeterPoint GetMainMeterPoint() const;
    sMeterPoint GetPostDelayMeterPoint() const;
    sMeterPoint GetMixPostFaderMuteMeterPoint() const;
    sMeterPoint GetFXSendMeterPoint() const;
    sMeterPoint GetFXUnitPostEQMeterPoint() const;
    sMeterPoint GetFXUnitPreEQMeterPoint() const;
    sMeterPoint GetPAFLChannelMeterPoint() const;
    sMeterPoint GetPostDigitalAttenMeterPoint() const;
    sMeterPoint GetPostPreampModelMeterPoint() const;
    sMeterPoint GetPostPEQMeterPoint() const;
    sMeterPoint GetPostGEQMeterPoint() const;
    sMeterPoint GetPostCompMeterPoint() const;
    sMeterPoint GetPostGateSCMeterPoint() const;
    sMeterPoint GetPostCompSCMeterPoint() const;
    sMeterPoint GetGateGRMeterPoint() const;
    sMeterPoint GetCompGRMeterPoint() const;
    sMeterPoint GetPostMixMatrixMeterPoint() const;
    sMeterPoint GetMixPostInsertMeterPoint() const;

    // Engine objects of the strip's processing, with the rack's prefix; empty,
    // with a trace, where the strip has no such unit.
    QString GetDigitalAttenuatorName() const;
    QString GetHPFAudioObjectName() const;
    QString GetLPFAudioObjectName() const;
    QString GetGateAudioObjectName() const;
    QString GetGateSCFAudioObjectName() const;
    QString GetStereoImageAudioObjectName() const;
    QString GetPreampModelAudioObjectName() const;
    QString GetCompAudioObjectName() const;
    QString GetPEQAudioObjectName() const;
    QString GetGEQAudioObjectName() const;
    QString GetDelayAudioObjectName() const;
    QString GetFXUnitPEQAudioObjectName() const;
    // Named intermediates, built once per strip key; null where none applies.
    const char* GetHPFIntermediateName();
    const char* GetLPFIntermediateName();
    const char* GetGateIntermediateName();
    const char* GetCompIntermediateName();
    const char* GetPEQIntermediateName();
    const char* GetFXUnitPEQIntermediateName();
    const char* GetProcessingOrderingSelectNetObjectName();

    // Diagnostics: the channel's receive and send points with their feeds.
    void PrintSendReceivePoints() const;

    Q_INVOKABLE QColor getQColorWithAlpha(int Alpha) const;
    Q_INVOKABLE double getContrastRatio(QColor LighterColour, QColor DarkerColour) const;
    Q_INVOKABLE QString getChannelTypeShortName() const { return QString::fromLatin1(GetChannelTypeShortName()); }

public slots:
    void IsShortFXSendChangedSlot(bool IsFXSendShort);
    void IsShortFXReturnChangedSlot(bool IsFXReturnShort);
    void TopologyChanged(eGigaVNXConnection connection);
    void SetActiveInputChannel(UBYTE ActiveInputSource);
    void setVirtualInputActive(bool virtualInputActive);
    void setDCAFaderForcedToZero(bool Force);
    void setMCAActive(bool Active);

signals:
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void ChannelNumberStringChanged(QString NewNumberString);
    void ReceivePointUpdated(cChannel* Channel);
    void SendPointUpdated(cChannel* Channel);
    void ActiveInputChannelChanged(UBYTE ActiveInputSource);
    void ActiveInputChannelStartReceivePointUpdated(cChannel* Channel);
    void InputChannelStartReceivePointUpdated(eActiveInputSource ActiveInputSource, cChannel* Channel);
    void MixChannelStartReceivePointUpdated(cChannel* Channel);
    void InsertReturnReceivePointUpdated(cChannel* Channel);
    void InsertSendPointUpdated(cChannel* Channel);
    void VirtualSourceReceivePointUpdated(cChannel* Channel);
    void NameChanged(QString Name);
    void StereoChanged(bool Stereo);
    void ColourChanged(QColor Colour);
    void LeftHandSideChanged(bool LeftHandSide);
    void ShortNameChanged(QString ShortName);
    void reallyShortNameChanged(QString arg);
    void IsValidChanged(bool arg);
    void HasInputAssignedChanged(bool arg);
    void IsShortFXReturnChanged(bool arg);
    void IsShortFXSendChanged(bool arg);
    void IsVisibleChanged(bool arg);
    void partChanged(QString arg);
    void isHiddenFXChanged(bool arg);
    void HasPreampChanged();
    void ChannelStripKeyChanged();
    void HasVirtualInputAssignedChanged(bool HasVirtualInputAssigned);
    void virtualInputActiveChanged();
    void IsMutedChanged(bool);
    void isDCAFaderForcedToZeroChanged();
    void isMCAActiveChanged();
    void hasGateChanged();
    void hasCompChanged();
    void hasPEQChanged();
    void hasFXUnitPEQChanged();
    void hasLPFChanged();
    void hasHPFChanged();
    void isInputChanged();
    void isMixOutputChanged();
    void isDCAChanged();
    void isFXChanged();
    void isFXReturnChanged();
    void isMonitorChanged();
    void channelNumberChanged();

private slots:
    void ActiveInputChannelUpdated(UBYTE InputChannel, eActiveInputSource ActiveInputSource);
    void IsMutedUpdated();

private:
    bool HasMixInput() const;
    bool IsMixBus() const;
    sMeterPoint Meter(bool applies, SLONG type, int index, const char* trace) const;
    QString MixUnitName(const char* format, const char* trace) const;
    QString InputUnitName(const char* format, const char* trace) const;
    enum eCachedName
    {
        NAME_HPF,
        NAME_LPF,
        NAME_GATE,
        NAME_COMP,
        NAME_PEQ,
        NAME_FX_UNIT_PEQ,
        NAME_PROCESSING_ORDER,
        NUMBER_OF_CACHED_NAMES
    };
    const char* CachedName(eCachedName which, bool applies, const QString& name, const char* trace);
    sChannelStripKey NewStripKey(const sMixerConfigurationSettings& mixer, UBYTE* busNumber);
    bool StereoRule(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& input) const;
    void CreateMixerName();
    void CreatePart();
    void UpdateMuteLinks(bool initial);
    void LinkVirtualInput();
    void LinkDCASwitches();
    cQtSignalSlotSwitchDriver* CreateSwitchDriver(const char* format, int kind);
    void LinkSwitch(cQtSignalSlotSwitchDriver* driver, const QString& object, UWORD method, UBYTE remove, bool twoWay);
    // Links a two-way switch to the named object, taking away its link to another one.
    void MoveSwitchLink(cQtSignalSlotSwitchDriver* driver, QString& linked, const QString& object, UWORD method);
    static cFXUnit* FXUnit(UBYTE unit);
    void FollowFXSendUnit();
    void ClaimTargets(std::initializer_list<eAudioTargetType> types, UWORD number, bool validate);
    void ClaimSources(std::initializer_list<eAudioSourceType> types, UWORD number, bool validate);
    cAudioReceivePoint* FindReceivePoint(std::initializer_list<int> types) const;
    cAudioSendPoint* FindSendPoint(std::initializer_list<int> types) const;
    cAudioReceivePoint* FindInputStart(eActiveInputSource source, bool trace) const;
    const cChannel* LeftChannel() const;
    cUINameColourManager* NameColourManager() const;
    void PerformTasks(const QList<sASRPMTask>& tasks);
    QList<sASRPMTask> PairedTasks(QList<sASRPMTask> (cChannel::*builder)(cAudioSendPoint*) const, cAudioSendPoint* left,
                                  cAudioSendPoint* right);
    enum eValidationRule
    {
        VALIDATION_STEREO,
        VALIDATION_VIRTUAL,
        VALIDATION_INSERT,
    };
    QList<sASRPMTask> StereoValidation(cAudioReceivePoint* left, cAudioReceivePoint* right,
                                       eValidationRule rule = VALIDATION_STEREO) const;

    const eChannelType mChannelType;
    const UBYTE mChannelNumber;
    cAudioSendReceivePointManager* const mPointManager;
    cActiveInputChannelManager* const mActiveInputManager;
    bool mPointsClaimed = false;
    eChannelStripType mCST = NO_CHANNEL;
    UBYTE mCSTN = 0;
    bool mStereo = false;
    bool mLeftHandSide = true;
    bool mShortFXSend = false;
    bool mShortFXReturn = false;
    UBYTE mBusNumber = 0;
    UBYTE mMixNumber;
    bool mMixProcessing = true;
    cChannel* mPairedChannel = nullptr;
    QString mPart;
    QString mMixerObjectName;
    QString mLastLinkedMixerName;
    UWORD mMuteParam = 0;
    UWORD mDCAMuteParam = 0;
    QString mVirtualInputIntermediateName;
    // Owned; each is made when the channel first needs it.
    cQtSignalSlotSwitchDriver* mMCADriver = nullptr;
    cQtSignalSlotSwitchDriver* mForceZeroDriver = nullptr;
    cQtSignalSlotSwitchDriver* mMuteDriver = nullptr;
    cQtSignalSlotSwitchDriver* mDCAMuteDriver = nullptr;
    cQtSignalSlotSwitchDriver* mVirtualInputDriver = nullptr;
    // Whether a link is made now, so a move always takes the old one away.
    bool mMuteLinked = false;
    bool mDCAMuteLinked = false;
    QString mLinkedForceZeroObject;
    QString mLinkedMCAObject;
    // The FX send follows the short flag of the one unit behind it now.
    QMetaObject::Connection mFXSendShortConnection;

    // The socket that feeds the channel, kept in step with the patch, the
    // active source and the link topology.
public:
    cSocketProxy* GetPreampSocket() const { return mPreampSocket; }
    bool HasPreamp() const;
    // The engine object of the preamp that feeds the channel; null without.
    QString GetPreampName() const;
    // The socket proxy behind the virtual source, or null.
    cSocketProxy* GetVirtualSourceSocket() const;
    bool virtualInputActive() const;
    void SetCurrentPreampProperties();

private:
    static cSocketProxyManager* SocketProxyManager();
    cSocketProxy* ProxyOfSocketFeeding(const cAudioSendPoint* point) const;
    bool IsVirtualInputSwitchOn() const;
    cSocketProxy* mPreampSocket = nullptr;
    // Built on first request, dropped when the strip key changes.
    QByteArray mCachedNames[NUMBER_OF_CACHED_NAMES];
    sMixerConfigurationSettings mMixerConfiguration;
    // The name and colour manager this channel listens to, so it can stop.
    cUINameColourManager* mListeningTo = nullptr;
};
