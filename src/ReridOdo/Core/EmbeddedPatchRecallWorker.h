#pragma once

#include "TVNet/Core/SeekObject.h"

#include <QHostAddress>

// One embedded recall under way: finds the target unit's scene or patch
// manager, waits out the delay and sends the recall in the form the target's
// family expects.
class cEmbeddedPatchRecallWorker : public cSeekObject
{
public:
    enum eBoxType
    {
        LOCAL_UNIT = 0,
        OSTREL88,
        PELORA_RACK,
        WENDRA,
        QZT_RACK,
        ARDENO,
        FENDO,
        NO_MATCH
    };

    cEmbeddedPatchRecallWorker(const char* name, const QHostAddress& address, eBoxType type, UWORD sceneNumber,
                               UBYTE role, UWORD delay);
    ~cEmbeddedPatchRecallWorker() override;

    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void ActionTick() override;
    bool IsDone() const { return mDone; }
    UWORD GetDelayTicks() const { return mDelayTicks; }

private:
    void FindPatchManager();
    void SendRecall();

    QHostAddress mAddress;
    eBoxType mType;
    UWORD mSceneNumber;
    UBYTE mRole;
    UWORD mDelayTicks;
    bool mDone = false;
    UWORD mFoundConnection = 0xFFFF;
    UWORD mFoundHandle = 0xFFFF;
};
