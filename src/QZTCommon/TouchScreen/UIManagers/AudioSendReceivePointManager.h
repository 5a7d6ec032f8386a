#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/GigaVNXConnection.h"
#include "QZTCommon/InputConfigurationSettings.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioTarget.h"
#include "TVNet/Core/NetObject.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>

class cAudioReceivePoint;
class cAudioReceivePointParent;
class cAudioSendPoint;
class cAudioSendPointParent;

enum eASRPMTaskKind : int
{
    ASRPM_TASK_SET_TARGET_TO_HAVE_SOURCE = 0,
    ASRPM_TASK_UNASSIGN_RECEIVE_POINT = 1,
    ASRPM_TASK_UNASSIGN_SEND_POINT = 2,
};

// One patch request, built by the manager's CreateTask functions.
struct sASRPMTask
{
    int mTaskKind = ASRPM_TASK_SET_TARGET_TO_HAVE_SOURCE;
    cAudioReceivePoint* mReceivePoint = nullptr;
    cAudioSendPoint* mSendPoint = nullptr;
};

// What one change bracket changed, in order of first change.
struct sASRPMChangeEvent
{
    QList<cAudioReceivePoint*> mReceivePoints;
    QList<cAudioSendPoint*> mSendPoints;
    QList<cAudioSendPointParent*> mSendPointParents;
    QList<cAudioReceivePointParent*> mReceivePointParents;
};

// The touch screen's copy of the rack's patch bay. Mirrors the channel
// mapper's patch tables two-way; the user's changes are made as tasks inside
// change brackets, validated by the points' owners, told to the user interface
// and sent back as one table per changed target type on a later action tick.
class cAudioSendReceivePointManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_SOURCE_TYPES = 45;
    static constexpr int NUMBER_OF_TARGET_TYPES = 41;
    static constexpr int NUMBER_OF_PARAMETERS = 34;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int ENTRY_LENGTH = 3;
    static constexpr int ACTIVE_SOURCES_LENGTH = NUMBER_OF_INPUTS;
    static constexpr int VIRTUAL_PATCH_LENGTH = 2 * NUMBER_OF_INPUTS * ENTRY_LENGTH;
    static const UWORD NUMBERS_OF_AUDIO_SEND_POINTS[NUMBER_OF_SOURCE_TYPES];
    static const UWORD NUMBERS_OF_AUDIO_RECEIVE_POINTS[NUMBER_OF_TARGET_TYPES];

    explicit cAudioSendReceivePointManager(const char* name, QObject* parent = nullptr);
    ~cAudioSendReceivePointManager() override;

    // Links to the channel mapper of the rack the discovery object names.
    void CreateAssignments();
    // The same for a rack reached by its name prefix ("" for the editor's own).
    void CreateAssignments(const char* rackPrefix);
    // Takes the links to that rack's channel mapper away again.
    void RemoveAssignments(const char* rackPrefix);
    // The rack's configurations, which decide the strip keys of mains and FX
    // sends and which inputs are stereo.
    void NewMixerConfiguration(const sMixerConfigurationSettings& settings);
    void NewInputConfiguration(const sInputConfigurationSettings& settings);
    void SocketProxyManagerReady();
    // The surface's gigabit link as the socket proxy manager reports it; the
    // points of the linked port are named after the surface's sockets.
    void SetGigaVNXConnection(eGigaVNXConnection connection);
    eGigaVNXConnection GetGigaVNXConnection() const { return mGigaVNXConnection; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sInputConfigurationSettings& GetInputConfiguration() const { return mInputConfiguration; }

    cAudioSendPoint* GetSendPoint(eAudioSourceType type, UWORD number) const;
    cAudioSendPoint* GetSendPoint(sAudioSource source) const;
    cAudioReceivePoint* GetReceivePoint(eAudioTargetType type, UWORD number) const;
    cAudioReceivePoint* GetReceivePoint(sAudioTarget target) const;
    static UWORD GetNumberOfSendPoints(eAudioSourceType type) { return NUMBERS_OF_AUDIO_SEND_POINTS[type]; }
    static UWORD GetNumberOfReceivePoints(eAudioTargetType type) { return NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]; }
    cAudioSendPoint* GetNullSendPoint() const { return mNullSendPoint; }
    cAudioReceivePoint* GetNullReceivePoint() const { return mNullReceivePoint; }

    sASRPMTask CreateTaskSetTargetToHaveSource(eAudioTargetType targetType, UWORD targetNumber,
                                               eAudioSourceType sourceType, UWORD sourceNumber) const;
    sASRPMTask CreateTaskUnassignReceivePoint(eAudioTargetType type, UWORD number) const;
    sASRPMTask CreateTaskUnassignSendPoint(eAudioSourceType type, UWORD number) const;

    void PerformTasks(QList<sASRPMTask> tasks);
    void PerformTask(sASRPMTask task);
    void PerformTaskSetTargetToHaveSource(eAudioTargetType targetType, UWORD targetNumber, eAudioSourceType sourceType,
                                          UWORD sourceNumber);
    void PerformTaskSetTargetToHaveSource(cAudioReceivePoint* receivePoint, cAudioSendPoint* sendPoint);
    void PerformTaskUnassignReceivePoint(eAudioTargetType type, UWORD number);
    void PerformTaskUnassignSendPoint(eAudioSourceType type, UWORD number);

    void PerformInitialSendPointValidation(cAudioSendPointParent* parent);
    void PerformInitialReceivePointValidation(cAudioReceivePointParent* parent);
    bool ParentAllowedToValidate(eAudioPointParent kind) const;
    void AllowParentsToValidate();

    void ChangedReceivePoint(cAudioReceivePoint* point);
    void ChangedSendPoint(cAudioSendPoint* point);
    void ChangedParent(cAudioReceivePointParent* parent);
    void ChangedParent(cAudioSendPointParent* parent);
    void ParentWantsToValidate(cAudioReceivePointParent* parent);
    void ParentWantsToValidate(cAudioSendPointParent* parent);
    void StartTrackingChangesToParents() { mTrackParents = true; }
    void StartTrackingChangesToReceivePointsForUI() { mTrackForUI = true; }
    void StartTrackingChangesToReceivePointsForNetwork() { mTrackForNetwork = true; }
    bool IsTrackingForUI() const { return mTrackForUI; }
    bool IsTrackingParents() const { return mTrackParents; }

    sASRPMChangeEvent CreateASRPMChangeEvent();
    sASRPMChangeEvent SignalChangesToNetwork();
    void FlushChangesToUI(sASRPMChangeEvent event);

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void PrintAllPoints() const;

    // The manager parameter (0 to 33) that carries a target type's table, -1
    // for the types never exchanged with the rack; and the rack's method.
    static int ParameterOfTargetType(int type);
    static UWORD ChannelMapperMethodOfParameter(int parameter);

private:
    void QueueAssignments(const char* rackPrefix, bool remove);
    void OpenBracket();
    // Closes a bracket and hands back what to deliver.
    sASRPMChangeEvent CloseBracket();
    void ActionTask(const sASRPMTask& task);
    template <typename tParent>
    void ValidateParents(QList<tParent*>& queue, eAudioPointParent kind, void (tParent::*validate)());
    void ValidateParentsOfKind(eAudioPointParent kind);
    static eAudioPointParent KindOf(const cAudioSendPointParent* parent);
    static eAudioPointParent KindOf(const cAudioReceivePointParent* parent);
    // Applies the first entries of a table from the rack to one target type.
    void ApplyRackPatch(cTVNetMessage& message, int targetType, int entries);
    void NewAudioPatch(cTVNetMessage& message, int targetType);
    void NewVirtualAudioPatch(cTVNetMessage& message);
    void ActiveInputChannelSources(cTVNetMessage& message);
    // Patch tables from the rack are applied on the dispatcher thread; their
    // owners and the user interface hear of them on the GUI thread.
    void DeliverToOwnThread(const sASRPMChangeEvent& event);
    Q_INVOKABLE void DeliverQueuedEvent();
    Q_INVOKABLE void ClearAllAssignmentUpdated();
    void Send(int parameter, UWORD length);
    void WriteEntry(int entry, sAudioSource source);
    void SendTable(int targetType);
    void SendVirtualPatch();

    cAudioSendPoint** mSendPoints[NUMBER_OF_SOURCE_TYPES] = {};
    cAudioReceivePoint** mReceivePoints[NUMBER_OF_TARGET_TYPES] = {};
    cAudioSendPoint* mNullSendPoint = nullptr;
    cAudioReceivePoint* mNullReceivePoint = nullptr;

    mutable QRecursiveMutex mPointsMutex;
    SWORD mChangeDepth = 0;
    bool mTrackParents = false;
    bool mTrackForUI = false;
    bool mTrackForNetwork = false;
    // Each item once, in order of first change; thousands of tasks make one change.
    template <typename tItem> struct sChangeList
    {
        QList<tItem*> mItems;
        QSet<const tItem*> mSeen;
    };
    template <typename tItem> static void AppendOnce(sChangeList<tItem>& list, tItem* item);
    template <typename tItem> static QList<tItem*> Take(sChangeList<tItem>& list);
    sChangeList<cAudioReceivePoint> mReceivePointsChangedForUI;
    sChangeList<cAudioReceivePoint> mReceivePointsChangedForNetwork;
    sChangeList<cAudioSendPoint> mSendPointsChanged;
    sChangeList<cAudioSendPointParent> mSendPointParentsChanged;
    sChangeList<cAudioReceivePointParent> mReceivePointParentsChanged;
    QList<cAudioSendPointParent*> mSendPointParentsToValidate;
    QList<cAudioReceivePointParent*> mReceivePointParentsToValidate;

    QMutex mNetworkMutex;
    bool mAnyTargetDirty = false;
    bool mTargetDirty[NUMBER_OF_TARGET_TYPES] = {};
    bool mApplyingRackPatch = false;

    // Events of rack tables waiting for the GUI thread, in arrival order.
    QMutex mQueuedEventsMutex;
    QList<sASRPMChangeEvent> mQueuedEvents;

    sMixerConfigurationSettings mMixerConfiguration;
    sInputConfigurationSettings mInputConfiguration;
    eGigaVNXConnection mGigaVNXConnection = GIGAVNX_NOT_CONNECTED;
    cTVNetMessage mOutgoingMessage;
};
