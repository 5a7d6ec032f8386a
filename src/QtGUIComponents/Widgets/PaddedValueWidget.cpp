#include "QtGUIComponents/Widgets/PaddedValueWidget.h"

#include "QZTCommon/ValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

cPaddedValueWidget::cPaddedValueWidget(ULONG Flags, QWidget* parent) : cValueWidgetBase(Flags, parent)
{
    UpdateSizes();
}

cPaddedValueWidget::cPaddedValueWidget(const sFontStyle& Style, QSize Size, ULONG Flags, eDisplayStyle DisplayStyle,
                                       QWidget* parent)
    : cValueWidgetBase(Style, Size, Flags, DisplayStyle, parent)
{
    UpdateSizes();
}

void cPaddedValueWidget::SetPadding(int Width, bool Truncate)
{
    if (Width < 0)
    {
        return;
    }
    mPaddingWidth = Width;
    mTruncate = Truncate;
}

void cPaddedValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject* Interpreter)
{
    if (Interpreter == nullptr)
    {
        return;
    }
    connect(Interpreter, &cValueInterpreterQObject::ValueTextChanged, this, &cPaddedValueWidget::TextChanged);
    if (GetUnitsTextDisplay() != nullptr)
    {
        connect(Interpreter, &cValueInterpreterQObject::UnitsTextChanged, GetUnitsTextDisplay(),
                &cTextDisplay::TextChanged);
    }
    Interpreter->Broadcast();
}

void cPaddedValueWidget::TextChanged(QString Text)
{
    if (GetTextDisplay() != nullptr)
    {
        GetTextDisplay()->TextChanged(cUIUtility::PadNumberString(Text, mPaddingWidth, mTruncate));
    }
}
