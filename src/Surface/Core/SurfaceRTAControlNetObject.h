#pragma once

#include "QZTCommon/SceneStatusRecord.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The surface's control of the real-time analyser.
//
// Not finished: it registers, keeps its flags and carries the two flags the
// fader banks follow (whoever sets one informs the others), and takes part in
// scenes with its status record of defaults, kept as recalled but not
// applied; the analyser control, its links and its storage come with the RTA.
class cSurfaceRTAControlNetObject : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0x27;
    static constexpr UWORD P_FIRST_FOLLOW_FLAG = 0x1025;
    static constexpr UWORD P_SECOND_FOLLOW_FLAG = 0x1026;

    cSurfaceRTAControlNetObject(const char* name, cNonVolatileStorageManager& storage);
    ~cSurfaceRTAControlNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void CreateAssignments() {}
    void SetEditorSuppressionActive(bool active) { mEditorSuppressionActive = active; }
    bool GetEditorSuppressionActive() const { return mEditorSuppressionActive; }
    void SetRecallMark(bool mark) { mRecallMark = mark; }
    bool GetRecallMark() const { return mRecallMark; }

private:
    static bool IsFollowFlag(UWORD method) { return method == P_FIRST_FOLLOW_FLAG || method == P_SECOND_FOLLOW_FLAG; }

    bool mFollowFlags[2] = {};
    cSceneStatusRecord mStatus;
    bool mEditorSuppressionActive = false;
    bool mRecallMark = false;
};
