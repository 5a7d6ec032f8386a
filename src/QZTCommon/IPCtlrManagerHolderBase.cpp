#include "QZTCommon/IPCtlrManagerHolderBase.h"

#include "QZTCommon/GPIOUnitManager.h"
#include "QZTCommon/IPCtlrManager.h"

#include <cstdio>

namespace
{
struct sControllerModel
{
    eIPControllerManagerType mType;
    const char* mText;
    UWORD mNumberOfParameters;
};

constexpr sControllerModel CONTROLLER_MODELS[cIPCtlrManagerHolderBase::NUMBER_OF_CONTROLLER_MODELS] = {
    {IP_CONTROLLER_RC6, "RC6", 397}, {IP_CONTROLLER_RC8, "RC8", 405}, {IP_CONTROLLER_RC1, "RC1", 21}};
constexpr UWORD GPIO_UNIT_MANAGER_PARAMETERS = 37;
constexpr int NAME_SIZE = 64;
static_assert(cIPCtlrManagerHolderBase::NUMBER_OF_CONTROLLER_MANAGERS == sIPControllersSceneSafeRecallFilter::SIZE,
              "the recall filter has one flag per controller manager");
} // namespace

cIPCtlrManagerHolderBase::cIPCtlrManagerHolderBase(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cIPCtlrManagerHolderBase::~cIPCtlrManagerHolderBase()
{
    for (cIPCtlrManager* manager : mControllerManagers)
    {
        delete manager;
    }
    for (cGPIOUnitManager* manager : mGPIOUnitManagers)
    {
        delete manager;
    }
}

void cIPCtlrManagerHolderBase::CreateManagers(const char* unitName, tControllerManagerFactory createController)
{
    char name[NAME_SIZE];
    for (int model = 0; model < NUMBER_OF_CONTROLLER_MODELS; ++model)
    {
        const sControllerModel& controller = CONTROLLER_MODELS[model];
        for (int slot = 0; slot < NUMBER_OF_SLOTS_PER_MODEL; ++slot)
        {
            std::snprintf(name, sizeof(name), "%s %s Manager %02d", unitName, controller.mText, slot + 1);
            mControllerManagers[model * NUMBER_OF_SLOTS_PER_MODEL + slot] =
                createController(name, controller.mType, UWORD(slot), controller.mNumberOfParameters);
        }
    }
    for (int slot = 0; slot < NUMBER_OF_GPIO_UNIT_MANAGERS; ++slot)
    {
        std::snprintf(name, sizeof(name), "%s RC GPIO Manager %02d", unitName, slot + 1);
        mGPIOUnitManagers[slot] =
            new cGPIOUnitManager(name, IP_CONTROLLER_RCG8, UWORD(slot), GPIO_UNIT_MANAGER_PARAMETERS);
    }
}

void cIPCtlrManagerHolderBase::SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter)
{
    mRecallFilter = filter;
    for (int i = 0; i < NUMBER_OF_CONTROLLER_MANAGERS; ++i)
    {
        mControllerManagers[i]->SetRecallSafe(filter.mFlags[i] != 0);
    }
}
