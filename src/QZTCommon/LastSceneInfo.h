#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <cstdint>

class cTVNetMessage;

// What was last recalled for one role.
class cLastSceneInfo
{
public:
    static constexpr int MESSAGE_SIZE = 11;

    cLastSceneInfo() = default;
    cLastSceneInfo(UWORD scene, int64_t time, bool flag) : mSceneNumber(scene), mTime(time), mFlag(flag) {}
    cLastSceneInfo(const cTVNetMessage& message, int index) { SetFromMessage(message, index); }

    // Both return the index after the record.
    int SetFromMessage(const cTVNetMessage& message, int index);
    int AddToMessage(cTVNetMessage& message, int index) const;
    static int GetMessageSize() { return MESSAGE_SIZE; }

    bool operator==(const cLastSceneInfo& other) const
    {
        return mSceneNumber == other.mSceneNumber && mTime == other.mTime && mFlag == other.mFlag;
    }

    UWORD mSceneNumber = 0xFFFF;
    // Milliseconds since 1970-01-01 UTC.
    int64_t mTime = 0;
    bool mFlag = false;
};
