#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/LabeledComponentLayout.h"

#include <QWidget>

class cTwinTextWidget;
class cValueInterpreterQObject;

// Puts a value read-out above or below any other widget, such as a rotary.
class cWidgetWithValue : public QWidget
{
    Q_OBJECT

public:
    explicit cWidgetWithValue(QWidget* parent = nullptr);
    cWidgetWithValue(QWidget* Component, cValueInterpreterQObject* Interpreter, const sFontStyle& Style, int Spacing,
                     eLabelAlignment Alignment, QWidget* parent);
    cWidgetWithValue(QWidget* Component, cValueInterpreterQObject* Interpreter, const sFontStyle& ValueStyle,
                     const sFontStyle& UnitsStyle, int Spacing, eLabelAlignment Alignment, QWidget* parent);

    void Init(QWidget* Component, cValueInterpreterQObject* Interpreter, const sFontStyle& Style, int Spacing,
              eLabelAlignment Alignment);
    void Init(QWidget* Component, cValueInterpreterQObject* Interpreter, const sFontStyle& ValueStyle,
              const sFontStyle& UnitsStyle, int Spacing, eLabelAlignment Alignment);
    void SetTwinTextBackground(QColor Colour);
    cTwinTextWidget* GetTwinTextWidget() const { return mTwinText; }

private:
    cTwinTextWidget* mTwinText = nullptr;
};
