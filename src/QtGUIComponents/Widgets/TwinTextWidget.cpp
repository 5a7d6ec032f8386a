#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include "QZTCommon/ValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextLayout.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QMouseEvent>

cTwinTextWidget::cTwinTextWidget(QWidget* parent) : QWidget(parent) {}

cTwinTextWidget::cTwinTextWidget(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, QWidget* parent)
    : QWidget(parent)
{
    Init(ValueStyle, UnitsStyle);
}

void cTwinTextWidget::Init(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle)
{
    mValue = new cTextDisplay(QString(), ValueStyle, this);
    mUnits = new cTextDisplay(QString(), UnitsStyle, this);
    cTwinTextLayout* layout = new cTwinTextLayout(this);
    layout->SetTextDisplays(mValue, mUnits, cUIUtility::ALIGN_CENTRE);
    cUIUtility::SetTransparent(this);
}

void cTwinTextWidget::ConnectToValueInterpreter(cValueInterpreterQObject* Interpreter)
{
    if (Interpreter == nullptr || mValue == nullptr)
    {
        return;
    }
    connect(Interpreter, &cValueInterpreterQObject::ValueTextChanged, mValue, &cTextDisplay::TextChanged);
    connect(Interpreter, &cValueInterpreterQObject::UnitsTextChanged, mUnits, &cTextDisplay::TextChanged);
    Interpreter->Broadcast();
}

void cTwinTextWidget::ConnectToExternalControlState(cUserControl* Control)
{
    if (Control == nullptr || mValue == nullptr)
    {
        return;
    }
    connect(Control, &cUserControl::DisplayAsConnected, mValue, &cTextDisplay::SetActive, Qt::UniqueConnection);
    connect(Control, &cUserControl::DisplayAsConnected, mUnits, &cTextDisplay::SetActive, Qt::UniqueConnection);
}

void cTwinTextWidget::SetBackground(QColor Colour)
{
    if (mValue != nullptr)
    {
        mValue->SetBackground(Colour);
        mUnits->SetBackground(Colour);
    }
}

void cTwinTextWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        emit MousePressed();
    }
}
