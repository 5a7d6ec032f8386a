#pragma once

#include "ReridOdo/Core/FPGAMonitorProc.h"
#include "TVNet/Core/TVNetTypes.h"

class cNonVolatileStorageManager;
class cSignalGeneratorManager;

// Writes the test signal's oscillator, noise filter and gain coefficients into
// every signal-generator block of the monitor processor.
class cSignalGeneratorDriver
{
public:
    static constexpr int NUMBER_OF_FILTER_WORDS = 10;

    cSignalGeneratorDriver(cFPGAMonitorProc* monitorProc, cNonVolatileStorageManager& storage);
    virtual ~cSignalGeneratorDriver();

    cSignalGeneratorDriver(const cSignalGeneratorDriver&) = delete;
    cSignalGeneratorDriver& operator=(const cSignalGeneratorDriver&) = delete;

    void NewGainCoeffs(ULONG sineGain, ULONG noiseGain);
    void NewOscCoeffs(ULONG oscCoefficient, ULONG startValue);
    void NewFilterCoeffs(const ULONG (&words)[NUMBER_OF_FILTER_WORDS]);

    cSignalGeneratorManager* GetManager() const { return mManager; }

private:
    cFPGAMonitorProc* mMonitorProc;
    sSigGenParameterList mParameterLists[cFPGAMonitorProc::NUMBER_OF_BLOCKS];
    cSignalGeneratorManager* mManager = nullptr;
};
