#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// Where the sends to one mix bus are tapped from the channels, kept in the
// rack's storage image.
//
// Not finished: the tap point is stored, read back and reset; its messages,
// the send source select object it owns and the input mixer's use of it come
// with the channel processing engine.
class cSendSourceSelectDriver : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UBYTE NUMBER_OF_MIXES = 64;
    static constexpr UBYTE DEFAULT_TAP_POINT = 0;

    // A mix number from 64 is traced and the select serves no mix.
    cSendSourceSelectDriver(const char* name, UBYTE mixNumber, cNonVolatileStorageManager& storage, bool filler);
    ~cSendSourceSelectDriver() override;

    UBYTE GetMixNumber() const { return mMixNumber; }
    bool IsFiller() const { return mFiller; }
    void SetTapPoint(UBYTE tapPoint) { mStorage->mTapPoint = tapPoint; }
    UBYTE GetTapPoint() const { return mStorage->mTapPoint; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    // Restores the default tap point.
    void Reset();

private:
    struct sStorage
    {
        UWORD mFirstSentinel;
        UBYTE mTapPoint;
        UBYTE mSpare;
        UWORD mSecondSentinel;
    };

    UBYTE mMixNumber;
    bool mFiller;
    bool mRecallFilter = false;
    sStorage* mStorage;
};
