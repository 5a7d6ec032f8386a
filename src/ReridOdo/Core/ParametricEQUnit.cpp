#include "ReridOdo/Core/ParametricEQUnit.h"

cParametricEQUnit::cParametricEQUnit(const char* name, UBYTE numberOfBands, cParametricEQDriver* driver,
                                     cNonVolatileStorageManager& /*storage*/, double /*divisor*/,
                                     double /*samplePeriod*/, double /*sampleRate*/, ULONG /*coefficientScale*/,
                                     bool /*forceDefaults*/, bool /*flagBypass*/, const char* /*attributesName*/,
                                     bool /*recalculateOlderStatus*/, bool enabled)
    : cAudioObject(name, UWORD(numberOfBands * PARAMETERS_PER_BAND + WHOLE_EQ_PARAMETERS), false),
      mNumberOfBands(numberOfBands), mDriver(driver), mEnabled(enabled)
{
}

cParametricEQUnit::~cParametricEQUnit() = default;

void cParametricEQUnit::SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager, eChannelStripType stripType,
                                               UBYTE stripNumber)
{
    mMIDIManager = midiManager;
    mChannelStripType = stripType;
    mChannelStripNumber = stripNumber;
}
