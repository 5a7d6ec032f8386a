#pragma once

#include "TVNet/Core/SeekObject.h"

// Runs the surface's copy, paste and reset requests.
// Not finished: registers with its eleven parameters and keeps its state
// machine's state; the requests come with copy, paste and reset.
class cCopyPasteResetManager : public cSeekObject
{
public:
    static constexpr const char* OBJECT_NAME = "Copy Paste Reset Manager";
    static constexpr int NUMBER_OF_PARAMETERS = 11;
    static constexpr UWORD CACHE_SIZE = 16;

    enum eState
    {
        eIdle = 0
    };

    cCopyPasteResetManager();
    ~cCopyPasteResetManager() override;

    void FoundObject(const char* path, UWORD connectionId, UWORD handle) override;

    // A configuration change ends any copy or paste in progress.
    void ResetStateMachine() { mState = eIdle; }
    eState GetState() const { return mState; }

private:
    eState mState = eIdle;
};
