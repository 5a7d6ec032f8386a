#pragma once

struct sRTAMeterDataRaw;

// Receives the raw RTA records of every meter frame.
class cRTAMeterDataProcessor
{
public:
    virtual ~cRTAMeterDataProcessor() = default;

    // records points at the records of analysers 0 and 1.
    virtual void ProcessRTAMeterData(sRTAMeterDataRaw* records) = 0;
};
