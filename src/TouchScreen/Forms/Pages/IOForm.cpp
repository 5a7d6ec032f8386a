#include "TouchScreen/Forms/Pages/IOForm.h"

#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/QZTScreenScaling.h"

cIOForm::cIOForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("I/O"), ControlData, parent)
{
    setObjectName(QStringLiteral("IOForm"));
    CreateSetupMenuPopup();
}

// The options the menu holds come with the page's own screens.
void cIOForm::CreateSetupMenuPopup()
{
    const QSize size(cQZTScreenScaling::Scale(400), cQZTScreenScaling::Scale(300));
    auto* menu = new cFormContextMenu(size, this, tr("IO Patching Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200), false);
    menu->SetMenuPanelTitle(tr("IO Patching Options"));
    menu->SetHelpKey(QStringLiteral("IOPatchingOptions"));
    SetContextMenu(menu);
}
