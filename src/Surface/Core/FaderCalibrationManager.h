#pragma once

#include "TVNet/Core/NetObject.h"

// Calibration of the motor faders.
// Not finished: registers with its eight parameters; the calibration runs come
// with the surface hardware controls.
class cFaderCalibrationManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Fader Calibration Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 8;

    cFaderCalibrationManager();
    ~cFaderCalibrationManager() override;
};
