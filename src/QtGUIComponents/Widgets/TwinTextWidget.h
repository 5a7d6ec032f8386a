#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QWidget>

class cTextDisplay;
class cUserControl;
class cValueInterpreterQObject;

// A value read-out: value and units texts on one baseline, following a value
// interpreter and lighting up with the control it belongs to.
class cTwinTextWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cTwinTextWidget(QWidget* parent = nullptr);
    cTwinTextWidget(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, QWidget* parent = nullptr);

    void Init(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle);
    void ConnectToValueInterpreter(cValueInterpreterQObject* Interpreter);
    void ConnectToExternalControlState(cUserControl* Control);
    void SetBackground(QColor Colour);

    cTextDisplay* GetValueTextDisplay() const { return mValue; }
    cTextDisplay* GetUnitsTextDisplay() const { return mUnits; }

signals:
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    cTextDisplay* mValue = nullptr;
    cTextDisplay* mUnits = nullptr;
};
