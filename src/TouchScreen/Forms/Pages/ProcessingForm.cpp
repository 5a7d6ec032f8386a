#include "TouchScreen/Forms/Pages/ProcessingForm.h"

#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/QZTScreenScaling.h"

cProcessingForm::cProcessingForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral("Processing"), ControlData, parent)
{
    setObjectName(QStringLiteral("ProcessingForm"));
    CreateSetupMenuPopup();
}

// The options the menu holds come with the page's own screens.
void cProcessingForm::CreateSetupMenuPopup()
{
    const QSize size(cQZTScreenScaling::Scale(300), cQZTScreenScaling::Scale(350));
    auto* menu = new cFormContextMenu(size, this, tr("Channel Options"), Qt::Horizontal,
                                      QColor(0, 255, 0, 190).darker(200), false);
    menu->SetMenuPanelTitle(tr("Channel Options"));
    menu->SetHelpKey(QStringLiteral("ChannelOptions"));
    SetContextMenu(menu);
}
