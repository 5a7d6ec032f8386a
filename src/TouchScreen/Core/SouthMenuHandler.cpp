#include "TouchScreen/Core/SouthMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"

cSouthMenuHandler::cSouthMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent) {}

void cSouthMenuHandler::CreateForm()
{
    mForm = new cSouthForm(*this, nullptr);
    CreateHolder(mForm, QSize(1024, 163), "SouthFormHolder", false);
}

cSouthForm* cSouthMenuHandler::GetSouthForm()
{
    if (mForm == nullptr)
    {
        CreateForm();
    }
    return mForm;
}

cFormHolder* cSouthMenuHandler::GetCurrentForm()
{
    GetSouthForm();
    return GetFormHolder();
}
