#include "TouchScreen/Forms/Setup/Utility/FirmwareUpdateForm.h"

#include "TouchScreen/Core/QZTScreenScaling.h"

namespace
{
constexpr int FORM_WIDTH = 790;
constexpr int FORM_HEIGHT = 510;
} // namespace

cFirmwareUpdateForm::cFirmwareUpdateForm(const cControlData& ControlData, bool, bool Unconnected, QWidget* parent)
    : cFormBase(ControlData, parent), mUnconnected(Unconnected)
{
    setObjectName(QStringLiteral("FirmwareUpdateForm"));
    setFixedSize(cQZTScreenScaling::GetScaledGeometry(0, 0, FORM_WIDTH, FORM_HEIGHT).size());
}
