#include "TouchScreen/Forms/Setup/Utility/FirmwareUpdateForm.h"

#include "TouchScreen/Core/QZTScreenScaling.h"

cFirmwareUpdateForm::cFirmwareUpdateForm(const cControlData& ControlData, bool, bool Unconnected, QWidget* parent)
    : cFormBase(ControlData, parent), mUnconnected(Unconnected)
{
    setObjectName(QStringLiteral("FirmwareUpdateForm"));
    setFixedSize(cQZTScreenScaling::GetScaledGeometry(0, 0, FORM_WIDTH, FORM_HEIGHT).size());
}
