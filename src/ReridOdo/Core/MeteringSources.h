#pragma once

#include "ReridOdo/Core/RTAMeterDataRaw.h"
#include "TVNet/Core/NetObject.h"

class cMeteringDriver;

// Publishes the rack's meter blocks, converted to levels, on every tick while
// a client has switched publishing on, and hands the two raw RTA records to the
// RTA control.
class cMeteringSources : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 8;
    static constexpr UWORD ENABLE_PARAMETER = PARAMETER_BASE;
    static constexpr UWORD INPUT_METERING_1_PARAMETER = PARAMETER_BASE + 1;
    static constexpr UWORD INPUT_METERING_2_PARAMETER = PARAMETER_BASE + 2;
    static constexpr UWORD MIX_METERING_PARAMETER = PARAMETER_BASE + 3;
    static constexpr UWORD DSP_METERING_PARAMETER = PARAMETER_BASE + 4;
    static constexpr UWORD DYNAMICS_METERING_1_PARAMETER = PARAMETER_BASE + 5;
    static constexpr UWORD DYNAMICS_METERING_2_PARAMETER = PARAMETER_BASE + 6;
    static constexpr UWORD MONITOR_METERING_PARAMETER = PARAMETER_BASE + 7;

    static constexpr UWORD INPUT_METERING_1_LENGTH = 1280;
    static constexpr UWORD INPUT_METERING_2_LENGTH = 1024;
    static constexpr UWORD MIX_METERING_LENGTH = 1152;
    static constexpr UWORD DSP_METERING_LENGTH = 640;
    static constexpr UWORD DYNAMICS_METERING_1_LENGTH = 1280;
    static constexpr UWORD DYNAMICS_METERING_2_LENGTH = 1024;
    static constexpr UWORD MONITOR_METERING_LENGTH = 128;

    cMeteringSources(const char* name, const cMeteringDriver* driver);
    ~cMeteringSources() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;

    void GetMeters();
    bool IsEnabled() const { return mEnabled; }

private:
    // Each writes one block's words into mMessage.
    void PackInputMetering1();
    void PackInputMetering2();
    void PackMixMetering();
    void PackDSPMetering();
    void PackDynamicsMetering1();
    void PackDynamicsMetering2();
    void PackMonitorMetering();
    void BuildRTARecords();
    // Write one converted word at index and move it on.
    void WriteLevel(int& index, ULONG raw);
    void WriteGainReduction(int& index, ULONG raw);

    const cMeteringDriver* mDriver;
    bool mEnabled = false;
    cTVNetMessage mMessage;
    sRTAMeterDataRaw mRTARecords[2];
};
