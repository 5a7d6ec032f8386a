#include "QtGUIComponents/Widgets/RotaryValueWidget.h"

#include "QZTCommon/ValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cRotaryValueWidget::cRotaryValueWidget(ULONG ControlFlags, QWidget* parent) : cRotaryWidget(ControlFlags, parent) {}

cRotaryValueWidget::cRotaryValueWidget(const sFontStyle& Style, ULONG ControlFlags, QWidget* parent)
    : cRotaryWidget(ControlFlags, parent)
{
    Init(Style);
}

cRotaryValueWidget::cRotaryValueWidget(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, ULONG ControlFlags,
                                       QWidget* parent)
    : cRotaryWidget(ControlFlags, parent)
{
    Init(ValueStyle, UnitsStyle);
}

void cRotaryValueWidget::Init(const sFontStyle& Style)
{
    Init(Style, Style);
}

void cRotaryValueWidget::Init(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle)
{
    mValueStyle = ValueStyle;
    mUnitsStyle = UnitsStyle;
    delete mValueDisplay;
    delete mUnitsDisplay;
    mValueDisplay = new cTextDisplay(QString(), mValueStyle, this);
    mUnitsDisplay = new cTextDisplay(QString(), mUnitsStyle, this);
    connect(mValueDisplay, &cTextDisplay::UpdateVisuals, this, &cRotaryValueWidget::LayoutTextDisplays);
    connect(mUnitsDisplay, &cTextDisplay::UpdateVisuals, this, &cRotaryValueWidget::LayoutTextDisplays);
    updateGeometry();
    LayoutTextDisplays();
}

void cRotaryValueWidget::UpdateToPos(float Position)
{
    const float old = GetPosition();
    cRotaryWidget::UpdateToPos(Position);
    if (GetPosition() != old)
    {
        emit PositionUpdated(GetPosition());
    }
}

void cRotaryValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject* Interpreter)
{
    if (Interpreter == nullptr || mValueDisplay == nullptr)
    {
        return;
    }
    connect(Interpreter, &cValueInterpreterQObject::ValueTextChanged, mValueDisplay, &cTextDisplay::TextChanged);
    connect(Interpreter, &cValueInterpreterQObject::UnitsTextChanged, mUnitsDisplay, &cTextDisplay::TextChanged);
    Interpreter->Broadcast();
}

void cRotaryValueWidget::ConnectTextDisplayToExternalControlState()
{
    if (mValueDisplay == nullptr)
    {
        return;
    }
    connect(this, &cUserControl::DisplayAsConnected, mValueDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
    connect(this, &cUserControl::DisplayAsConnected, mUnitsDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
}

void cRotaryValueWidget::SetTwinTextAlignment(cUIUtility::eAlignment Alignment, unsigned char Margin)
{
    mAlignment = Alignment;
    mMargin = Margin;
    LayoutTextDisplays();
}

void cRotaryValueWidget::ExternalControlSlaved(bool ConnectionState)
{
    if (ConnectionState)
    {
        ConnectedToExternalControl();
    }
    else
    {
        DisconnectedFromExternalControl();
    }
}

void cRotaryValueWidget::UpdateSizes()
{
    updateGeometry();
    LayoutTextDisplays();
}

void cRotaryValueWidget::LayoutTextDisplays()
{
    if (mValueDisplay == nullptr || mUnitsDisplay == nullptr)
    {
        return;
    }
    cUIUtility::LayoutTwinTextDisplays(QRect(QPoint(mMargin, 0), QPoint(width() - 1 - mMargin, height() - 1)),
                                       mValueDisplay, mUnitsDisplay, mAlignment);
}

void cRotaryValueWidget::resizeEvent(QResizeEvent* event)
{
    updateGeometry();
    LayoutTextDisplays();
    cRotaryWidget::resizeEvent(event);
}
