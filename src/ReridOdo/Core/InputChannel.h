#pragma once

#include "ReridOdo/Core/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/TVNetTypes.h"

class cNonVolatileStorageManager;
class cDigitalAttenuator;
class cFPGADelayUnit;
class cInputDelayDriver;
class cReridOdoMIDIManager;

// One input channel and its processing units, named after its position.
//
// Not finished: of its units only the digital attenuator and the delay exist;
// the preamp model, filters, gate, compressor, equaliser, inserts, processing
// order select and their FPGA writes come with the channel processing engine.
// Until then the channel keeps what its units will be given (recall filter,
// insert assignments, MIDI manager) and counts the changes it is told of.
class cInputChannel
{
public:
    // delayUnit may be none: the delay then writes nothing.
    cInputChannel(UBYTE input, cNonVolatileStorageManager& storage, cFPGADelayUnit* delayUnit);
    ~cInputChannel();

    cInputChannel(const cInputChannel&) = delete;
    cInputChannel& operator=(const cInputChannel&) = delete;

    UBYTE GetInput() const { return mInput; }
    void SetAudioObjectsAllowInformOtherObjects(bool allow);
    bool GetAudioObjectsAllowInformOtherObjects() const;
    void SetPairedInputChannel(cInputChannel* paired) { mPairedInputChannel = paired; }
    cInputChannel* GetPairedInputChannel() const { return mPairedInputChannel; }
    void SetStereoMode(bool stereo, bool changing);
    bool IsStereo() const { return mStereo; }
    // Back to the defaults of every unit.
    void Reset();
    cDigitalAttenuator* GetDigitalAttenuator() const { return mDigitalAttenuator; }
    cInputDelayDriver* GetDelayDriver() const { return mDelayDriver; }

    void NewMixerConfiguration() { ++mMixerConfigurationChanges; }
    void NewInputStereoConfiguration() { ++mInputStereoConfigurationChanges; }
    // changed is set when the channel's pair has just changed between mono and stereo.
    void UpdateSidecChainSources(bool changed)
    {
        ++mSideChainSourceUpdates;
        mLastSideChainSourcesChanged = changed;
    }
    void RecallFilterChanged(const sInputSceneSafeRecallFilter& filter) { mRecallFilter = filter; }
    void AssignInsert1(bool assigned, bool /*flag*/) { mInsert1Assigned = assigned; }
    void AssignInsert2(bool assigned, bool /*flag*/) { mInsert2Assigned = assigned; }
    // The equaliser and high-pass units report to it as input n of strip type 1.
    void SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager) { mMIDIManager = midiManager; }

    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    int GetInputStereoConfigurationChanges() const { return mInputStereoConfigurationChanges; }
    int GetSideChainSourceUpdates() const { return mSideChainSourceUpdates; }
    bool GetLastSideChainSourcesChanged() const { return mLastSideChainSourcesChanged; }
    const sInputSceneSafeRecallFilter& GetRecallFilter() const { return mRecallFilter; }
    bool IsInsert1Assigned() const { return mInsert1Assigned; }
    bool IsInsert2Assigned() const { return mInsert2Assigned; }
    cReridOdoMIDIManager* GetReridOdoMIDIManager() const { return mMIDIManager; }

private:
    int mMixerConfigurationChanges = 0;
    int mInputStereoConfigurationChanges = 0;
    int mSideChainSourceUpdates = 0;
    bool mLastSideChainSourcesChanged = false;
    sInputSceneSafeRecallFilter mRecallFilter;
    bool mInsert1Assigned = false;
    bool mInsert2Assigned = false;
    cReridOdoMIDIManager* mMIDIManager = nullptr;
    UBYTE mInput;
    bool mStereo = false;
    cInputChannel* mPairedInputChannel = nullptr;
    cDigitalAttenuator* mDigitalAttenuator;
    cInputDelayDriver* mDelayDriver;
};
