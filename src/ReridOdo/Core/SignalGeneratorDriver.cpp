#include "ReridOdo/Core/SignalGeneratorDriver.h"

#include "ReridOdo/Core/SignalGeneratorManager.h"

cSignalGeneratorDriver::cSignalGeneratorDriver(cFPGAMonitorProc* monitorProc, cNonVolatileStorageManager& storage)
    : mMonitorProc(monitorProc)
{
    if (mMonitorProc)
    {
        for (int block = 0; block < cFPGAMonitorProc::NUMBER_OF_BLOCKS; ++block)
        {
            mParameterLists[block] = mMonitorProc->GetSigGenParameterList(UBYTE(block));
        }
    }
    // The manager writes its first coefficients while it is built, so the
    // blocks' addresses are taken first.
    mManager = new cSignalGeneratorManager(this, storage);
}

cSignalGeneratorDriver::~cSignalGeneratorDriver()
{
    delete mManager;
}

void cSignalGeneratorDriver::NewGainCoeffs(ULONG sineGain, ULONG noiseGain)
{
    if (!mMonitorProc)
    {
        return;
    }
    for (const sSigGenParameterList& list : mParameterLists)
    {
        mMonitorProc->WriteCoefficientMemory(list.mAddress[sSigGenParameterList::SINE_GAIN], sineGain);
        mMonitorProc->WriteCoefficientMemory(list.mAddress[sSigGenParameterList::NOISE_GAIN], noiseGain);
    }
}

void cSignalGeneratorDriver::NewOscCoeffs(ULONG oscCoefficient, ULONG startValue)
{
    if (!mMonitorProc)
    {
        return;
    }
    for (const sSigGenParameterList& list : mParameterLists)
    {
        mMonitorProc->WriteCoefficientMemory(list.mAddress[sSigGenParameterList::OSCILLATOR_START_VALUE], startValue);
        mMonitorProc->WriteCoefficientMemory(list.mAddress[sSigGenParameterList::OSCILLATOR_COEFFICIENT],
                                             oscCoefficient);
    }
}

void cSignalGeneratorDriver::NewFilterCoeffs(const ULONG (&words)[NUMBER_OF_FILTER_WORDS])
{
    if (!mMonitorProc)
    {
        return;
    }
    for (const sSigGenParameterList& list : mParameterLists)
    {
        mMonitorProc->WriteOneBiquad(list.mAddress[sSigGenParameterList::FIRST_FILTER_SECTION], words[0], words[1],
                                     words[2], words[3], words[4]);
        mMonitorProc->WriteOneBiquad(list.mAddress[sSigGenParameterList::SECOND_FILTER_SECTION], words[5], words[6],
                                     words[7], words[8], words[9]);
    }
}
