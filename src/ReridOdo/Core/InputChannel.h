#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cNonVolatileStorageManager;
class cDigitalAttenuator;

// One input channel and its processing units, named after its position.
//
// Not finished: of its units only the digital attenuator exists; the preamp
// model, filters, gate, compressor, equaliser, inserts, delay, processing
// order select and their FPGA writes come with the channel processing engine.
class cInputChannel
{
public:
    cInputChannel(UBYTE input, cNonVolatileStorageManager& storage);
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

private:
    UBYTE mInput;
    bool mStereo = false;
    cInputChannel* mPairedInputChannel = nullptr;
    cDigitalAttenuator* mDigitalAttenuator;
};
