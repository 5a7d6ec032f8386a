#include "TouchScreen/Forms/Pages/NorthWestCornerForm.h"

#include "TouchScreen/Core/ChannelIndicationToolbarWidget.h"

cNorthWestCornerForm::cNorthWestCornerForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral(""), ControlData, parent)
{
    setObjectName(QStringLiteral("NorthWestCornerForm"));
    mChannelToolbar = new cChannelIndicationToolbarWidget(this);
    mChannelToolbar->raise();
}

cNorthWestCornerForm::~cNorthWestCornerForm()
{
    // Its popup may sit on the form's global layer, which the form's base still reaches here.
    delete mChannelToolbar;
}
