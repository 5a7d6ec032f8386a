#include "QZTCommon/IPCtlrManager.h"

namespace
{
struct sModel
{
    int mNumberOfSoftKeys; // a switch and an LED each
    int mNumberOfCCs;
    int mLCDViewKey; // -1: the model has none
};

sModel Model(eIPControllerManagerType type)
{
    switch (type)
    {
    case IP_CONTROLLER_RC6:
        return {19, 12, 18};
    case IP_CONTROLLER_RC8:
        return {23, 8, 22};
    default: // RC1; a GPIO unit has a manager of its own
        return {0, 2, -1};
    }
}

constexpr UBYTE DEFAULT_NUMBER_OF_LAYERS = 1;
constexpr UWORD DEFAULT_BRIGHTNESS = 4;

// An unassigned rotary or fader: function unused, both keys 0/0, the whole
// range, no level type, source selector 0, no audio taper.
constexpr char UNUSED_CC_SETTING[] = {4, 0, 0, 0, 0, 0, 0x00, 0x00, char(0xFF), char(0xFF), 0, 0, 0};
} // namespace

cIPCtlrManager::cIPCtlrManager(const char* name, eIPControllerManagerType type, UWORD slot, UWORD numberOfParameters)
    : cIPCtlrManagerBase(name, type, slot, numberOfParameters),
      mStatus(DefaultStatus(type), CURRENT_VERSION, CURRENT_VERSION, cSceneStatusRecord::VARIABLE_LENGTH)
{
}

void cIPCtlrManager::EntrypointMessage(cTVNetMessage& message)
{
    if (!mStatus.HandleMessage(*this, message))
    {
        cIPCtlrManagerBase::EntrypointMessage(message);
    }
}

// A new layer is unused throughout but for the LCD view key, whose switch and
// LED both show the other view.
QByteArray cIPCtlrManager::DefaultStatus(eIPControllerManagerType type)
{
    const sModel model = Model(type);
    QByteArray status;
    status.append(char(CURRENT_VERSION));
    status.append(char(DEFAULT_NUMBER_OF_LAYERS));
    status.append(char(0)); // default mix channel: strip type
    status.append(char(0)); // and number
    status.append(char(DEFAULT_BRIGHTNESS >> 8));
    status.append(char(DEFAULT_BRIGHTNESS & 0xFF));
    for (int pass = 0; pass < 2; ++pass) // the switches, then the LEDs
    {
        for (int key = 0; key < model.mNumberOfSoftKeys; ++key)
        {
            if (key == model.mLCDViewKey)
            {
                AppendPlainSoftSetting(status, SOFT_FUNCTION_LCD_VIEW, RGB_LED_WHITE);
            }
            else
            {
                AppendPlainSoftSetting(status, SOFT_FUNCTION_UNUSED, RGB_LED_OFF);
            }
        }
    }
    for (int cc = 0; cc < model.mNumberOfCCs; ++cc)
    {
        status.append(UNUSED_CC_SETTING, sizeof(UNUSED_CC_SETTING));
    }
    return status;
}
