#pragma once

#include "QtGUIComponents/Widgets/SingleTouchWidget.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

// The base of switch widgets; a driver wrapper drops its driver on
// AboutToBeDeleted, before the widget is torn down.
class cSwitchControlWidget : public cSingleTouchWidget, public cSwitchControl
{
    Q_OBJECT

public:
    explicit cSwitchControlWidget(QWidget* parent = nullptr);
    ~cSwitchControlWidget() override;

    void SetName(const char* Name) override;
    void SignalDeletion();

    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}

signals:
    void AboutToBeDeleted();
};
