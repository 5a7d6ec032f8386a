#include "TouchScreen/Core/WestMenuHandler.h"

#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/QZTScreenScaling.h"
#include "TouchScreen/Forms/Pages/EastWestSettingsSceneList.h"
#include "TouchScreen/Forms/Pages/WestProcessingForm.h"

namespace
{
const QSize WEST_SIZE(112, 541);
} // namespace

cWestMenuHandler::cWestMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent) {}

cFormHolder* cWestMenuHandler::GetCurrentForm()
{
    if (GetFormHolder() == nullptr)
    {
        CreateForm();
    }
    return GetFormHolder();
}

void cWestMenuHandler::CreateForm()
{
    switch (GetTouchScreenType())
    {
    case PROCESSING_SCREEN:
    case UNIFIED_SCREEN:
    {
        cWestProcessingForm* form = new cWestProcessingForm(*this, nullptr);
        form->Init();
        CreateHolder(form, WEST_SIZE, "WestFormHolder", false);
        break;
    }
    case SETTINGS_SCREEN:
    case EXTERNAL_SCREEN:
        CreateHolder(new cEastWestSettingsSceneList(false, false, cQZTScreenScaling::GetScaledGeometry(0, 0, 112, 541),
                                                    QStringLiteral("WEST_MAIN"), "West Settings Form Scenes List",
                                                    *this, nullptr),
                     WEST_SIZE, "WestFormHolder", false);
        break;
    default:
        TRACE_ERROR("Unhandled Screen Mode");
        break;
    }
}
