#pragma once

#include "TVNet/Core/NetObject.h"

#include <functional>
#include <vector>

class cMotorFaderUSBDriver;

// Runs the motor faders' position and PID calibrations on every fader bank
// of the surface at once, for the touch screen's calibration page. The state
// of a calibration lives in the bank drivers, so commands may come in any order.
class cFaderCalibrationManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Fader Calibration Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 8;

    enum eMethod : UWORD
    {
        M_ENTER_FADER_CALIBRATION = 0x1000,
        M_CANCEL_FADER_CALIBRATION = 0x1001,
        M_EXIT_FADER_CALIBRATION = 0x1002,
        M_CALIBRATE = 0x1003,
        M_CALIBRATED = 0x1004,
        M_START_FADER_PID_CALIBRATION = 0x1005,
        M_CHECK_FADER_PID_CALIBRATION = 0x1006,
        M_EXIT_FADER_PID_CALIBRATION = 0x1007
    };

    // The banks' drivers in bank order, asked afresh for every command.
    using tDriverList = std::function<std::vector<cMotorFaderUSBDriver*>()>;

    explicit cFaderCalibrationManager(tDriverList drivers);
    ~cFaderCalibrationManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;

private:
    void Answer(UWORD method, UBYTE value);

    tDriverList mDrivers;
};
