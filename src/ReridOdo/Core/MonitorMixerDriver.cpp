#include "ReridOdo/Core/MonitorMixerDriver.h"

#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/FPGAMonitorProc.h"
#include "ReridOdo/Core/MonitorMixer.h"

cMonitorMixerDriver::cMonitorMixerDriver(cFPGAMonitorProc* processor, cNonVolatileStorageManager& storage,
                                         cDCALevelsAndMutes* dca)
    : mProcessor(processor)
{
    mMixer = std::make_unique<cMonitorMixer>(this, storage, dca);
}

cMonitorMixerDriver::~cMonitorMixerDriver() = default;

void cMonitorMixerDriver::SetWedgeGain(GAIN gain)
{
    SetWedgeCoefficient(COEFF_LOOKUP.GetCoeffS1d23(SWORD(gain - LEVEL_OFFSET)));
}

void cMonitorMixerDriver::SetIEMGain(GAIN gain)
{
    SetIEMCoefficient(COEFF_LOOKUP.GetCoeffS1d23(SWORD(gain - LEVEL_OFFSET)));
}

void cMonitorMixerDriver::SetWedgeCoefficient(ULONG coefficient)
{
    if (mProcessor)
    {
        mProcessor->SetMonitorPFLUtilityCoef(0, WEDGE_GAIN_OFFSET, coefficient);
    }
}

void cMonitorMixerDriver::SetIEMCoefficient(ULONG coefficient)
{
    if (mProcessor)
    {
        mProcessor->SetMonitorPFLUtilityCoef(0, IEM_GAIN_OFFSET, coefficient);
    }
}

void cMonitorMixerDriver::SetPFLTrimAtten(UBYTE bus, GAIN gain)
{
    if (mProcessor)
    {
        mProcessor->SetMonitorPFLUtilityCoef(bus, PFL_TRIM_OFFSET, COEFF_LOOKUP.GetCoeffS1d23(gain));
    }
}
