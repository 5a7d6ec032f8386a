#include "TouchScreen/Core/HomeMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Forms/Pages/HomeScreen.h"
#include "TouchScreen/Forms/Pages/NoSelectionSplash.h"

cHomeMenuHandler::cHomeMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent)
{
    CreateHomeForm();
}

void cHomeMenuHandler::CreateHomeForm()
{
    cFormBase* form = nullptr;
    if (GetTouchScreenType() == PROCESSING_SCREEN)
    {
        form = new cNoSelectionSplash(*this, nullptr);
    }
    else
    {
        form = new cHomeScreen(*this, nullptr);
    }
    CreateHolder(form, QSize(790, 600), "HomeFormHolder", true);
}
