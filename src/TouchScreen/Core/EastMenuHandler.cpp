#include "TouchScreen/Core/EastMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"

cEastMenuHandler::cEastMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent) {}

void cEastMenuHandler::CreateForm()
{
    mForm = new cEastComponentForm(*this, nullptr);
    CreateHolder(mForm, QSize(112, 541), "EastFormHolder", false);
}

cEastComponentForm* cEastMenuHandler::GetEastComponentForm()
{
    if (mForm == nullptr)
    {
        CreateForm();
    }
    return mForm;
}

cFormHolder* cEastMenuHandler::GetCurrentForm()
{
    GetEastComponentForm();
    return GetFormHolder();
}
