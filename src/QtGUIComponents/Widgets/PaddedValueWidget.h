#pragma once

#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

// A value box that zero-pads the integer digits of its value text.
class cPaddedValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    cPaddedValueWidget(ULONG Flags, QWidget* parent);
    cPaddedValueWidget(const sFontStyle& Style, QSize Size, ULONG Flags, eDisplayStyle DisplayStyle, QWidget* parent);

    // A negative width is ignored.
    void SetPadding(int Width, bool Truncate);
    int GetPaddingWidth() const { return mPaddingWidth; }
    void ConnectToValueInterpreter(cValueInterpreterQObject* Interpreter) override;

private slots:
    void TextChanged(QString Text);

private:
    int mPaddingWidth = 0;
    bool mTruncate = false;
};
