#pragma once

#include "TVNet/Core/NetObject.h"

// Switches gain tracking on or off for a range of input channels with one
// command, widening the range so that no stereo pair is split. Parameter
// 1 + n carries the state to input n's digital attenuator.
class cGlobalGainTrackingManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Global Gain Tracking Manager";
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr UWORD NUMBER_OF_PARAMETERS = NUMBER_OF_INPUTS + 1;
    static constexpr UWORD M_GAIN_TRACKING = 0x1000;
    static constexpr int COMMAND_SIZE = 4;
    // The attenuator parameter that holds the switch.
    static constexpr UWORD ATTENUATOR_GAIN_TRACKING = 0x1003;

    cGlobalGainTrackingManager();
    ~cGlobalGainTrackingManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void SetGainTrackingState(const cTVNetMessage& message);
    void SendGainTrackingState(UWORD firstMethod, UWORD lastMethod, UBYTE state);

private:
    void CreateAssignments();
};
