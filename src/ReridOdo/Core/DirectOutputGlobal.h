#pragma once

#include "ReridOdo/Core/ChangeTracking.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// "Global Direct Outputs": the source point and follow rules of every input's
// direct output, kept in the rack's storage image and linked into each one.
class cDirectOutputGlobal : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 5;
    static constexpr UWORD SOURCE_POINT = 0x1000;
    static constexpr UWORD FOLLOW_FADER = 0x1001;
    static constexpr UWORD FOLLOW_MUTE = 0x1002;
    static constexpr UWORD PREAMP_COMPENSATION = 0x1003;
    static constexpr UWORD FOLLOW_TOTAL_GAIN = 0x1004;
    static constexpr UBYTE STATUS_VERSION = 2;
    static constexpr UWORD STATUS_LENGTH = 6;
    static constexpr int NUMBER_OF_INPUTS = 128;

    explicit cDirectOutputGlobal(cNonVolatileStorageManager& storage);
    ~cDirectOutputGlobal() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // Links the settings into every input's direct output.
    void CreateAssignments();
    // Whether the point differed; nothing is informed.
    bool SetGlobalSource(ULONG point);
    ULONG GetSourcePoint() const { return mStorage->mSourcePoint; }
    bool GetSwitch(UWORD method) const;
    void SetRecallFilter(bool filter) { mRecallSafe = filter; }
    bool GetRecallFilter() const { return mRecallSafe; }

private:
    static constexpr UWORD FIRST_SENTINEL = 0x982C;
    static constexpr UWORD SECOND_SENTINEL = 0xBA27;
    static constexpr const char* NAME = "Global Direct Outputs";

    struct sStorage
    {
        UWORD mFirstSentinel;
        UWORD mPadding;
        ULONG mSourcePoint;
        UBYTE mFollowMute;
        UBYTE mFollowFader;
        UBYTE mPreampCompensation;
        UBYTE mFollowTotalGain;
        UWORD mSecondSentinel;
    };

    UBYTE* SwitchOf(UWORD method) const;
    void SetStatus(const cTVNetMessage& message);
    void ReplyStatus(const cTVNetMessage& request);

    sStorage* mStorage;
    bool mRecallSafe = false;
    cChangeTracking mChangeTracking;
};
