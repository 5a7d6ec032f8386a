#include "TouchScreen/Forms/Pages/NorthWestCornerForm.h"

#include "TouchScreen/Core/ChannelIndicationToolbarWidget.h"

cNorthWestCornerForm::cNorthWestCornerForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral(""), ControlData, parent)
{
    setObjectName(QStringLiteral("NorthWestCornerForm"));
    mChannelToolbar = new cChannelIndicationToolbarWidget(this);
    mChannelToolbar->raise();
}
