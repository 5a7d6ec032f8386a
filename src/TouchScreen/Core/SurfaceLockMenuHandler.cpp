#include "TouchScreen/Core/SurfaceLockMenuHandler.h"

#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Forms/Home/SurfaceLockForm.h"

cSurfaceLockMenuHandler::cSurfaceLockMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent)
{
    CreateHolder(new cSurfaceLockForm(*this, nullptr), QSize(1024, 768), "SurfaceLockFormHolder", false);
}
