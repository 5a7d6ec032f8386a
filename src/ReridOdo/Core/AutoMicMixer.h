#pragma once

// The automatic mic mixer.
// Not finished: its settings, storage and PAFL assignments come with patching;
// until then it counts the changes it is told of and keeps its recall filter.
class cAutoMicMixer
{
public:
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
