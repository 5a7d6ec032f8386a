#include "TouchScreen/Forms/Pages/NorthEastCornerForm.h"

#include "TouchScreen/Core/MixChannelIndicationToolbarWidget.h"

cNorthEastCornerForm::cNorthEastCornerForm(const cControlData& ControlData, QWidget* parent)
    : cPlaceholderPageForm(QStringLiteral(""), ControlData, parent)
{
    setObjectName(QStringLiteral("NorthEastCornerForm"));
    mMixToolbar = new cMixChannelIndicationToolbarWidget(this);
    mMixToolbar->raise();
}
