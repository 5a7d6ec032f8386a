#pragma once

#include "ReridOdo/Core/AudioObject.h"

class cDirectOutputDriver;
class cNonVolatileStorageManager;

// An input channel's direct output: a copy of the channel signal with its own
// trim, kept in the rack's storage image.
//
// Not finished: the trim is stored, passed on, reset and synchronised and the
// stereo flag follows the input configuration; the source point, the follow
// rules, the scene status, the input mixer's links and the coefficient writes
// come with the channel processing engine.
class cDirectOutput : public cAudioObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;
    static constexpr UWORD M_TRIM = 0x1001;

    cDirectOutput(const char* name, cDirectOutputDriver* driver, UBYTE channel, cNonVolatileStorageManager& storage);
    ~cDirectOutput() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // Trim 0 dB, informed.
    void Reset();
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool GetRecallSafe() const { return mRecallSafe; }
    bool IsStereo() const { return mStereo; }
    void SetStereo(bool stereo) { mStereo = stereo; }
    // remove takes the links down instead.
    void CreateAssignments(bool /*remove*/) {}
    void NewInputStereoConfiguration();
    SWORD GetTrim() const { return *mTrim; }

private:
    void InformTrim();

    cDirectOutputDriver* const mDriver;
    const UBYTE mChannel;
    UWORD* mFirstSentinel;
    SWORD* mTrim;
    UWORD* mSecondSentinel;
    bool mStereo = false;
    bool mRecallSafe = false;
};
