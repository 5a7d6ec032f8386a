#pragma once

#include "QZTCommon/IPCtlrManagerBase.h"
#include "QZTCommon/SceneStatusRecord.h"

// The manager of one GPIO unit slot: eight switches and eight LEDs, each with
// a soft-key function of its own.
// Not finished: it takes part in scenes with the whole-object status of a unit
// that has never been set up (every switch and LED unused) and keeps a status
// it is sent whole. The stored settings and their parameters, the soft
// controls, the switch and LED states, the links to the unit, the per-key
// recall and update filters and the configuration changes come with the
// network remote controllers.
class cGPIOUnitManager : public cIPCtlrManagerBase
{
public:
    static constexpr UBYTE CURRENT_VERSION = 1;
    static constexpr int NUMBER_OF_SWITCHES = 8;
    static constexpr int NUMBER_OF_LEDS = 8;

    cGPIOUnitManager(const char* name, eIPControllerManagerType type, UWORD slot, UWORD numberOfParameters);
    ~cGPIOUnitManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;

private:
    static QByteArray DefaultStatus();

    cSceneStatusRecord mStatus;
};
