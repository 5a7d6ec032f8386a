#pragma once

#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <QObject>

// The base of switches that are not widgets, such as radio button groups.
class cSwitchControlObject : public QObject, public cSwitchControl
{
    Q_OBJECT

public:
    explicit cSwitchControlObject(QObject* parent = nullptr);
    ~cSwitchControlObject() override;

    void SetName(const char* Name) override;
    void SignalDeletion();

signals:
    void AboutToBeDeleted();
};
