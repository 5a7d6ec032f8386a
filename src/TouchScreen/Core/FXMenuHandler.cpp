#include "TouchScreen/Core/FXMenuHandler.h"

#include "QZTCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/FormHolder.h"

namespace
{
// The rack strip under the FX area, in design pixels.
constexpr int RACK_STRIP_HEIGHT = 326;
} // namespace

cFXMenuHandler::cFXMenuHandler(cMenuHandlerParent* Parent) : cMenuHandlerBase(Parent) {}

QSize cFXMenuHandler::CalculateFormSize()
{
    const QSize area = cFXGUIIdentity::GetFXSize();
    return QSize(area.width(), int(area.height() + RACK_STRIP_HEIGHT * cScreenScaling::GetScalingFactor()));
}

void cFXMenuHandler::CreateFXForm()
{
    mForm = new cFXForm(*this, nullptr);
    CreateHolderOfSize(mForm, CalculateFormSize(), "FXFormHolder", true);
}

cFXForm* cFXMenuHandler::GetFXForm()
{
    if (mForm == nullptr)
    {
        CreateFXForm();
    }
    return mForm;
}

cFormHolder* cFXMenuHandler::GetCurrentForm()
{
    GetFXForm();
    return GetFormHolder();
}

void cFXMenuHandler::Resize()
{
    if (GetFormHolder() != nullptr)
    {
        GetFormHolder()->Resize(CalculateFormSize());
    }
}

QList<sBookmarkCandidate> cFXMenuHandler::GetBookmarkCandidates()
{
    return GetFXForm()->GetBookmarkCandidates();
}

void cFXMenuHandler::GoToBookmark(QString Path, sChannelStripKey)
{
    GetFXForm()->GoToBookmark(Path);
}

QString cFXMenuHandler::GetCurrentFormPath()
{
    return GetFXForm()->GetCurrentFormPath();
}
