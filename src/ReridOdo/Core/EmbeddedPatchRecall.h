#pragma once

#include "ReridOdo/Core/EmbeddedPatchRecallWorker.h"
#include "TVNet/Core/NetObject.h"

#include <QHostAddress>

#include <memory>
#include <vector>

// "Embedded Scene Recall": the settings of one recall on another unit, kept
// in scenes as this object's status. Recalling such an entry starts a worker
// that recalls the scene on the named unit after the entry's delay.
class cEmbeddedPatchRecall : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr int UNIT_NAME_LENGTH = 16;
    static constexpr UWORD SET_SETTINGS = 0x100;
    static constexpr UWORD RUNNING = 0x1000;
    static constexpr char LOCAL_UNIT[] = "Local Unit";

    cEmbeddedPatchRecall();
    ~cEmbeddedPatchRecall() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void ActionTick() override;

    // The role of the recall in progress on this unit.
    void SetRoleID(UBYTE roleID) { mRecallRole = roleID; }
    UBYTE GetRoleID() const { return mRecallRole; }
    static cEmbeddedPatchRecallWorker::eBoxType ConvertNameAddrToHostAddr(const char* unitName, QHostAddress& address);
    size_t GetNumberOfWorkers() const { return mWorkers.size(); }

private:
    void SetSettings(const cTVNetMessage& message);
    void GetStatus(const cTVNetMessage& message);
    void SetStatus(const cTVNetMessage& message);
    void InformRunning(bool running);

    std::vector<std::unique_ptr<cEmbeddedPatchRecallWorker>> mWorkers;
    UWORD mTargetSceneNumber = 0;
    UWORD mRecallDelay = 0;
    UBYTE mRecallRole = 0;
    char mTargetUnitName[UNIT_NAME_LENGTH + 1] = {};
};
