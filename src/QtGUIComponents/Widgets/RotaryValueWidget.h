#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

class cTextDisplay;
class cValueInterpreterQObject;

// A rotary with its value and units texts laid over it.
class cRotaryValueWidget : public cRotaryWidget
{
    Q_OBJECT

public:
    explicit cRotaryValueWidget(ULONG ControlFlags = 0, QWidget* parent = nullptr);
    cRotaryValueWidget(const sFontStyle& Style, ULONG ControlFlags, QWidget* parent = nullptr);
    cRotaryValueWidget(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, ULONG ControlFlags,
                       QWidget* parent = nullptr);

    void Init(const sFontStyle& Style);
    void Init(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle);

    void UpdateToPos(float Position) override;
    cTextDisplay* GetTextDisplay() override { return mValueDisplay; }
    cTextDisplay* GetUnitsDisplay() const { return mUnitsDisplay; }

    void ConnectToValueInterpreter(cValueInterpreterQObject* Interpreter);
    void ConnectTextDisplayToExternalControlState();
    void SetTwinTextAlignment(cUIUtility::eAlignment Alignment, unsigned char Margin);
    void UpdateSizes();

signals:
    void PositionUpdated(float Position);

public slots:
    void UpdateToPosSlot(float FloatValue) { UpdateToPos(FloatValue); }
    void ExternalControlSlaved(bool ConnectionState);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void LayoutTextDisplays();

private:
    sFontStyle mValueStyle;
    sFontStyle mUnitsStyle;
    cTextDisplay* mValueDisplay = nullptr;
    cTextDisplay* mUnitsDisplay = nullptr;
    cUIUtility::eAlignment mAlignment = cUIUtility::ALIGN_CENTRE;
    unsigned char mMargin = 0;
};
