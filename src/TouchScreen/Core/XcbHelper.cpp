#include "TouchScreen/Core/XcbHelper.h"

#include "TVNet/Core/Trace.h"

#include <QWidget>

void cXcbHelper::ActivateWindow(QWidget* Widget)
{
    if (Widget == nullptr)
    {
        TRACE_ERROR("Null widget");
        return;
    }
    QWidget* window = Widget->window();
    window->raise();
    window->activateWindow();
}
