#pragma once

#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/FPGAMixer.h"
#include "TVNet/Core/NetObject.h"

class cInputMixerDriver;
class cNonVolatileStorageManager;

// Where the sends to one mix bus are tapped from the channels, kept in the
// rack's storage image.
//
// Not finished: the tap point is stored, read back and reset, and the input
// mixer's send source index of the mix follows it; its messages and the send
// source select object it owns come with the channel processing engine.
class cSendSourceSelectDriver : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UBYTE NUMBER_OF_MIXES = 64;
    static constexpr UBYTE DEFAULT_TAP_POINT = 0;

    // A mix number from 64 is traced and the select serves no mix. Without an
    // input mixer driver no index is written.
    cSendSourceSelectDriver(const char* name, UBYTE mixNumber, cNonVolatileStorageManager& storage, bool filler,
                            cInputMixerDriver* inputMixer = nullptr);
    ~cSendSourceSelectDriver() override;

    UBYTE GetMixNumber() const { return mMixNumber; }
    bool IsFiller() const { return mFiller; }
    void SetTapPoint(UBYTE tapPoint) { mStorage->mTapPoint = tapPoint; }
    UBYTE GetTapPoint() const { return mStorage->mTapPoint; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    // Restores the default tap point; the input mixer's indexes of the mix
    // become 3 (ordinary) and 0 (automatic mic mixer).
    void Reset();
    // The input mixer's index of the mix for a channel tap point: the
    // automatic mic mixer's with the flag, else the ordinary one.
    void SetSource(eInputChannelSourcePoint point, bool automaticMicMixer);
    static eInputMixSendSourceIndex GetSendSourceIndex(eInputChannelSourcePoint point);

private:
    struct sStorage
    {
        UWORD mFirstSentinel;
        UBYTE mTapPoint;
        UBYTE mSpare;
        UWORD mSecondSentinel;
    };

    void WriteIndex(eInputMixSendSourceIndex index, bool automaticMicMixer);

    UBYTE mMixNumber;
    cInputMixerDriver* mInputMixer;
    bool mFiller;
    bool mRecallFilter = false;
    sStorage* mStorage;
};
