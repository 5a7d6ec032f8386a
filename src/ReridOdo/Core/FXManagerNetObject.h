#pragma once

#include "QZTCommon/SceneStatusRecord.h"
#include "TVNet/Core/NetObject.h"

// One FX rack slot: the effect program chosen for it, the program's 48
// parameter values and the slot's wet/dry mix.
// Not finished: answers the scene methods with the slot's whole status, the
// empty rack's defaults until a scene recalls another status, which it keeps
// as it came. Still to come: the stored blocks, the numbered parameters and
// their ranges, the reading of older status versions, program loading into
// the FX DSP, parameter processing, the global tap tempo lock, the FX PEQ and
// the monitor listens.
class cFXManagerNetObject : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 104;
    static constexpr UWORD STATUS_LENGTH = 124;

    explicit cFXManagerNetObject(const char* name);
    ~cFXManagerNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    // A recall-safe slot ignores the recall's conditional set.
    void SetRecallSafe(bool safe) { mStatus.SetRecallSafe(safe); }
    bool GetRecallSafe() const { return mStatus.GetRecallSafe(); }

private:
    cSceneStatusRecord mStatus;
};
