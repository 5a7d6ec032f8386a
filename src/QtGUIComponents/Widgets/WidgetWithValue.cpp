#include "QtGUIComponents/Widgets/WidgetWithValue.h"

#include "QtGUIComponents/Widgets/TwinTextWidget.h"

cWidgetWithValue::cWidgetWithValue(QWidget* parent) : QWidget(parent) {}

cWidgetWithValue::cWidgetWithValue(QWidget* Component, cValueInterpreterQObject* Interpreter, const sFontStyle& Style,
                                   int Spacing, eLabelAlignment Alignment, QWidget* parent)
    : QWidget(parent)
{
    Init(Component, Interpreter, Style, Style, Spacing, Alignment);
}

cWidgetWithValue::cWidgetWithValue(QWidget* Component, cValueInterpreterQObject* Interpreter,
                                   const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, int Spacing,
                                   eLabelAlignment Alignment, QWidget* parent)
    : QWidget(parent)
{
    Init(Component, Interpreter, ValueStyle, UnitsStyle, Spacing, Alignment);
}

void cWidgetWithValue::Init(QWidget* Component, cValueInterpreterQObject* Interpreter, const sFontStyle& Style,
                            int Spacing, eLabelAlignment Alignment)
{
    Init(Component, Interpreter, Style, Style, Spacing, Alignment);
}

void cWidgetWithValue::Init(QWidget* Component, cValueInterpreterQObject* Interpreter, const sFontStyle& ValueStyle,
                            const sFontStyle& UnitsStyle, int Spacing, eLabelAlignment Alignment)
{
    mTwinText = new cTwinTextWidget(this);
    mTwinText->Init(ValueStyle, UnitsStyle);
    cLabeledComponentLayout* layout = new cLabeledComponentLayout(Spacing, Alignment);
    layout->SetLabel(mTwinText);
    layout->SetComponent(Component);
    setLayout(layout);
    mTwinText->ConnectToValueInterpreter(Interpreter);
}

void cWidgetWithValue::SetTwinTextBackground(QColor Colour)
{
    if (mTwinText != nullptr)
    {
        mTwinText->SetBackground(Colour);
    }
}
