#pragma once

#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePointParent.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPointParent.h"
#include "TVNet/Core/NetObject.h"

#include <QList>
#include <QObject>

class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
struct sASRPMTask;

// The touch screen's side of one of the rack's 64 dynamics units: a network
// object for the unit's requests and reports, and the owner of the unit's
// input (37, n) and output (39, n) in the patch model. Units 2k and 2k + 1
// pair up for stereo inserts; the validation unpatches whatever breaks that.
// Not finished: the links to the engine unit, the side-chain set-up, the
// insert-in link and the control intermediates come with the dynamics forms.
class cDynamicsUnitClient : public QObject,
                            public cNetObject,
                            public cAudioReceivePointParent,
                            public cAudioSendPointParent
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_PARAMETERS = 6;
    static constexpr UWORD RESET_METHOD = PARAMETER_BASE + 4;

    cDynamicsUnitClient(UBYTE unit, const char* name, cAudioSendReceivePointManager* points);
    ~cDynamicsUnitClient() override;

    UBYTE GetUnitNumber() const { return mUnit; }
    void SetPairedUnit(cDynamicsUnitClient* paired) { mPairedUnit = paired; }
    cDynamicsUnitClient* GetPairedUnit() const { return mPairedUnit; }
    int GetDynamicsType() const { return mDynamicsType; }
    bool IsInsertIn() const { return mInsertIn; }

    // Claims the unit's input and output again, as the constructor does.
    void ClaimParentage();
    cAudioReceivePoint* GetFirstAudioReceivePoint() const;
    cAudioSendPoint* GetAudioSendPoint() const;
    cAudioSendPoint* GetSendPointForFirstAudioReceivePoint() const;
    cAudioReceivePoint* GetReceivePointForAudioSendPoint() const;

    // Tells the engine unit to reset, from any thread.
    void ResetUnit();
    QList<sASRPMTask> CreateFullyUnassignTasks() const;
    // Unpatches every insert return the unit's output feeds.
    QList<sASRPMTask> CreateUnassignInsertReturnTasks() const override;
    void FullyUnassign();

    void EntrypointMessage(cTVNetMessage& message) override;
    void ReceivePointUpdated() override;
    void SendPointUpdated() override {}
    void ValidateReceivePointChanges() override { ValidateAllChanges(); }
    void ValidateSendPointChanges() override { ValidateAllChanges(); }
    void ValidateAllChanges();

signals:
    void InsertIn(bool In);
    void SetStatusWarning();
    void DynamicsTypeChanged();
    // The unit's input was patched anew.
    void InputPatchChanged(cDynamicsUnitClient* Client);

private:
    enum eUse
    {
        USE_NONE,
        USE_MONO,
        USE_STEREO_LEFT,
        USE_STEREO_RIGHT,
    };
    // What the unit serves by its input's source and its output's first target.
    eUse Use(const cDynamicsUnitClient& unit) const;
    bool IsInputPairStereo(int inputNumber) const;
    bool IsMainStereo(int mainNumber, bool* left) const;
    bool PairServesStereo() const;
    bool StereoHolds(bool left) const;

    const UBYTE mUnit;
    cAudioSendReceivePointManager* const mPointManager;
    cDynamicsUnitClient* mPairedUnit = nullptr;
    int mDynamicsType = 0;
    bool mInsertIn = false;
};
