#pragma once

#include "TVNet/Core/NetObject.h"

// The automatic mic mixer, "AutoMicMixer".
// Not finished: its settings, storage and PAFL assignments come with patching;
// until then no input is under it (parameters 0x1001 + input answer false),
// and it counts the changes it is told of and keeps its recall filter.
class cAutoMicMixer : public cNetObject
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr UWORD INPUT_STATUS = 0x1001;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1 + NUMBER_OF_INPUTS;

    cAutoMicMixer();
    ~cAutoMicMixer() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void NewInputStereoConfiguration() { ++mInputStereoConfigurationChanges; }
    void CreatePAFLAssignments() { ++mPAFLAssignmentRebuilds; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    int GetInputStereoConfigurationChanges() const { return mInputStereoConfigurationChanges; }
    int GetPAFLAssignmentRebuilds() const { return mPAFLAssignmentRebuilds; }
    bool GetRecallFilter() const { return mRecallFilter; }

private:
    int mInputStereoConfigurationChanges = 0;
    int mPAFLAssignmentRebuilds = 0;
    bool mRecallFilter = false;
};
