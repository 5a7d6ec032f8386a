#pragma once

#include "TVNet/Core/TVNetTypes.h"

// One entry of an expander link's message queue: bytes 0-3 of the data are
// the message word, the message's own bytes follow.
struct sQSnakeMessage
{
    static constexpr int MAXIMUM_DATA_LENGTH = 32;
    // What the rack's link messages wait for an answer, in milliseconds.
    static constexpr UWORD DEFAULT_REPLY_TIME = 400;

    UBYTE mData[MAXIMUM_DATA_LENGTH] = {};
    UBYTE mDataLength = 0;
    UWORD mElapsedTime = 0;
    UBYTE mRetryCount = 0;
    UWORD mReplyTime = DEFAULT_REPLY_TIME;
    UBYTE mRetryLimit = 0;
};
