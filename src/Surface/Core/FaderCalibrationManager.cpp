#include "Surface/Core/FaderCalibrationManager.h"

#include "Surface/Core/MotorFaderUSBDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/TVNetMessage.h"

#include <utility>

cFaderCalibrationManager::cFaderCalibrationManager(tDriverList drivers)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS), mDrivers(std::move(drivers))
{
}

cFaderCalibrationManager::~cFaderCalibrationManager()
{
    Unregister();
}

void cFaderCalibrationManager::EntrypointMessage(cTVNetMessage& message)
{
    const std::vector<cMotorFaderUSBDriver*> drivers = mDrivers ? mDrivers() : std::vector<cMotorFaderUSBDriver*>();
    switch (message.mMethod)
    {
    case M_ENTER_FADER_CALIBRATION:
        for (cMotorFaderUSBDriver* driver : drivers)
        {
            driver->EnterFaderCalibration();
        }
        break;
    case M_CANCEL_FADER_CALIBRATION:
        for (cMotorFaderUSBDriver* driver : drivers)
        {
            driver->CancelFaderCalibration();
        }
        break;
    case M_EXIT_FADER_CALIBRATION:
        for (cMotorFaderUSBDriver* driver : drivers)
        {
            driver->ExitFaderCalibration();
        }
        break;
    case M_CALIBRATE:
    {
        if (message.GetLength() < 1)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        // A point beyond the five marks moves nothing, but the page still gets its answer.
        const UBYTE point = message.GetDataBufferUBYTE(0);
        for (cMotorFaderUSBDriver* driver : drivers)
        {
            driver->Calibrate(eFaderCalibrationPoint(point));
        }
        Answer(M_CALIBRATED, point);
        break;
    }
    case M_START_FADER_PID_CALIBRATION:
        for (cMotorFaderUSBDriver* driver : drivers)
        {
            driver->StartPIDCalibration();
        }
        break;
    case M_CHECK_FADER_PID_CALIBRATION:
    {
        bool done = true;
        for (cMotorFaderUSBDriver* driver : drivers)
        {
            done = done && !driver->IsPIDCalibrating();
        }
        Answer(M_CHECK_FADER_PID_CALIBRATION, done ? 1 : 0);
        break;
    }
    case M_EXIT_FADER_PID_CALIBRATION:
        for (cMotorFaderUSBDriver* driver : drivers)
        {
            driver->ExitPIDCalibration();
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

// Every subscriber hears the answer, the one that sent the command included.
void cFaderCalibrationManager::Answer(UWORD method, UBYTE value)
{
    PrepareInformMessage(mInformMessage, method, 1);
    mInformMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mInformMessage);
}
