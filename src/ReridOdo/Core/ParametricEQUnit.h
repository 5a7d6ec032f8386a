#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "ReridOdo/Core/AudioObject.h"

class cNonVolatileStorageManager;
class cParametricEQDriver;
class cReridOdoMIDIManager;

// The network object of one parametric EQ: a fixed number of bands with a
// whole-EQ bypass, owned by its driver.
//
// Not finished: it registers under its name, keeps its band count, its
// recall-safe flag and where its band changes are to be reported to MIDI.
// The band settings, their coefficients, the parameter and scene status
// messages and its stored block come with the channel processing engine; until
// then it takes no block of the storage image.
class cParametricEQUnit : public cAudioObject
{
public:
    // Whole-EQ bypass, whole settings and full-range switch, then eight
    // parameters per band.
    static constexpr UWORD PARAMETERS_PER_BAND = 8;
    static constexpr UWORD WHOLE_EQ_PARAMETERS = 3;

    cParametricEQUnit(const char* name, UBYTE numberOfBands, cParametricEQDriver* driver,
                      cNonVolatileStorageManager& storage, double divisor, double samplePeriod, double sampleRate,
                      ULONG coefficientScale, bool forceDefaults, bool flagBypass, const char* attributesName,
                      bool recalculateOlderStatus, bool enabled);
    ~cParametricEQUnit() override;

    UBYTE GetNumberOfBands() const { return mNumberOfBands; }
    cParametricEQDriver* GetDriver() const { return mDriver; }
    bool GetEnabled() const { return mEnabled; }

    // While set, a scene recall leaves the EQ alone.
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool GetRecallSafe() const { return mRecallSafe; }

    void SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager, eChannelStripType stripType, UBYTE stripNumber);
    cReridOdoMIDIManager* GetReridOdoMIDIManager() const { return mMIDIManager; }
    eChannelStripType GetChannelStripType() const { return mChannelStripType; }
    UBYTE GetChannelStripNumber() const { return mChannelStripNumber; }

private:
    const UBYTE mNumberOfBands;
    cParametricEQDriver* const mDriver;
    const bool mEnabled;
    bool mRecallSafe = false;
    cReridOdoMIDIManager* mMIDIManager = nullptr;
    eChannelStripType mChannelStripType = NO_CHANNEL;
    UBYTE mChannelStripNumber = 0;
};
