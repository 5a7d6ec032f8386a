#pragma once

#include "QZTCommon/IPCtlrManagerBase.h"
#include "QZTCommon/SceneStatusRecord.h"

// The manager of one slot of a network remote controller (RC6, RC8 or RC1).
// Not finished: it takes part in scenes with the whole-object status of a
// controller that has never been set up (one layer whose keys are unused but
// for the LCD view key, unused continuous controllers, no default mix channel,
// full brightness), keeps a status it is sent whole and honours its recall
// filter flag. The layers and their stored settings, the soft controls of the
// keys and LEDs, the continuous controllers, the LCD screens, brightness, the
// links to the unit and the configuration changes come with the network
// remote controllers.
class cIPCtlrManager : public cIPCtlrManagerBase
{
public:
    static constexpr UBYTE CURRENT_VERSION = 1;

    cIPCtlrManager(const char* name, eIPControllerManagerType type, UWORD slot, UWORD numberOfParameters);

    void EntrypointMessage(cTVNetMessage& message) override;

    // The controller's flag of the scene recall filter.
    void SetRecallSafe(bool safe) { mStatus.SetRecallSafe(safe); }

private:
    static QByteArray DefaultStatus(eIPControllerManagerType type);

    cSceneStatusRecord mStatus;
};
