#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The surface's control of the real-time analyser.
//
// Not finished: it registers and keeps its flags; the analyser control, its links and
// its storage come with the RTA.
class cSurfaceRTAControlNetObject : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cSurfaceRTAControlNetObject(const char* name, cNonVolatileStorageManager& storage);
    ~cSurfaceRTAControlNetObject() override;

    void CreateAssignments() {}
    void SetEditorSuppressionActive(bool active) { mEditorSuppressionActive = active; }
    bool GetEditorSuppressionActive() const { return mEditorSuppressionActive; }
    void SetRecallMark(bool mark) { mRecallMark = mark; }
    bool GetRecallMark() const { return mRecallMark; }

private:
    bool mEditorSuppressionActive = false;
    bool mRecallMark = false;
};
