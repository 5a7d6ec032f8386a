#pragma once

#include "QZTCommon/IPControllersSceneSafeRecallFilter.h"
#include "QZTCommon/IPCtlrManagerBase.h"
#include "TVNet/Core/NetObject.h"

class cGPIOUnitManager;
class cIPCtlrManager;

// Creates and owns one unit's remote controller and GPIO unit managers and is
// their single point of contact for the rest of the system.
// Not finished: creates the managers under their names and hands them their
// recall filter flags; the assignment helpers and factories the managers
// share, the managers' status parameters, the slot commands, the inhibit flag
// and the configuration fan-out come with the network remote controllers.
class cIPCtlrManagerHolderBase : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 60;
    static constexpr int NUMBER_OF_SLOTS_PER_MODEL = 16;
    static constexpr int NUMBER_OF_CONTROLLER_MODELS = 3;
    static constexpr int NUMBER_OF_CONTROLLER_MANAGERS = NUMBER_OF_CONTROLLER_MODELS * NUMBER_OF_SLOTS_PER_MODEL;
    static constexpr int NUMBER_OF_GPIO_UNIT_MANAGERS = 8;

    explicit cIPCtlrManagerHolderBase(const char* name);
    ~cIPCtlrManagerHolderBase() override;

    // Byte i is the recall filter flag of controller manager i (RC6 slots,
    // then RC8, then RC1).
    void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter);
    const sIPControllersSceneSafeRecallFilter& GetRecallFilter() const { return mRecallFilter; }

protected:
    using tControllerManagerFactory = cIPCtlrManager* (*)(const char* name, eIPControllerManagerType type, UWORD slot,
                                                          UWORD numberOfParameters);

    // The unit's own controller manager class comes from createController;
    // the names start with unitName.
    void CreateManagers(const char* unitName, tControllerManagerFactory createController);

private:
    cIPCtlrManager* mControllerManagers[NUMBER_OF_CONTROLLER_MANAGERS] = {};
    cGPIOUnitManager* mGPIOUnitManagers[NUMBER_OF_GPIO_UNIT_MANAGERS] = {};
    sIPControllersSceneSafeRecallFilter mRecallFilter;
};
