#pragma once

#include "TVNet/Core/NetObject.h"

class cFXMixer;
class cInputMixer;
class cMixMixer;

// "MCA Delta Manager": while a DCA strip works as a mix-control group, each
// movement of its fader arrives here as a delta for one mix, and the sends of
// the DCA's members to that mix move by it in every mixer that owns sends.
// Each mixer registers itself when it is built.
class cMCADeltaManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 24;
    static constexpr UWORD DELTA_LENGTH = 4;

    cMCADeltaManager();
    ~cMCADeltaManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void SetInputMixer(cInputMixer* mixer) { mInputMixer = mixer; }
    cInputMixer* GetInputMixer() const { return mInputMixer; }
    void SetFXMixer(cFXMixer* mixer) { mFXMixer = mixer; }
    cFXMixer* GetFXMixer() const { return mFXMixer; }
    void SetMixMixer(cMixMixer* mixer) { mMixMixer = mixer; }
    cMixMixer* GetMixMixer() const { return mMixMixer; }

private:
    // False for a message too short to be a delta.
    bool NewMCADelta(const cTVNetMessage& message);

    cInputMixer* mInputMixer = nullptr;
    cFXMixer* mFXMixer = nullptr;
    cMixMixer* mMixMixer = nullptr;
};
