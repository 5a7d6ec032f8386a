#pragma once

#include "TVNet/Core/NetObject.h"

class cPSUStatusMonitorDriver;

// "RurOdaz PSU Status": whether each of the two power supplies is good. It
// holds what its parameters were last set to; nothing reads the supplies into it.
class cPSUStatusMonitor : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "RurOdaz PSU Status";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD M_PSU_1 = PARAMETER_BASE;
    static constexpr UWORD M_PSU_2 = PARAMETER_BASE + 1;

    explicit cPSUStatusMonitor(cPSUStatusMonitorDriver* driver);
    ~cPSUStatusMonitor() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void ActionTick() override {}

    bool GetPSU1State() const { return mPSUStates[0] != 0; }
    bool GetPSU2State() const { return mPSUStates[1] != 0; }

protected:
    // The surface's status object is the same with its own name and start states.
    cPSUStatusMonitor(const char* name, bool psu1, bool psu2);

private:
    UBYTE mPSUStates[NUMBER_OF_PARAMETERS] = {};
};
