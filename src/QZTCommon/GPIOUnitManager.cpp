#include "QZTCommon/GPIOUnitManager.h"

cGPIOUnitManager::cGPIOUnitManager(const char* name, eIPControllerManagerType type, UWORD slot,
                                   UWORD numberOfParameters)
    : cIPCtlrManagerBase(name, type, slot, numberOfParameters),
      mStatus(DefaultStatus(), CURRENT_VERSION, CURRENT_VERSION, cSceneStatusRecord::VARIABLE_LENGTH)
{
}

cGPIOUnitManager::~cGPIOUnitManager()
{
    Unregister();
}

void cGPIOUnitManager::EntrypointMessage(cTVNetMessage& message)
{
    if (!mStatus.HandleMessage(*this, message))
    {
        cIPCtlrManagerBase::EntrypointMessage(message);
    }
}

QByteArray cGPIOUnitManager::DefaultStatus()
{
    QByteArray status;
    status.append(char(CURRENT_VERSION));
    for (int key = 0; key < NUMBER_OF_SWITCHES + NUMBER_OF_LEDS; ++key)
    {
        AppendPlainSoftSetting(status, SOFT_FUNCTION_UNUSED, RGB_LED_OFF);
    }
    return status;
}
