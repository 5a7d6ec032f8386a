#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QObject>

class cNetObject;
class cSwitchControlObject;
class cSwitchControlWidget;
class cSwitchWidgetDriver;

// What a form creates for a switch: its driver and network object, linked
// both ways, gone under the dispatcher lock as soon as the switch announces
// its deletion.
class cSwitchControlDriverWrapper : public QObject
{
    Q_OBJECT

public:
    explicit cSwitchControlDriverWrapper(QObject* parent);
    cSwitchControlDriverWrapper(cSwitchControlWidget* Switch, const char* Name);
    cSwitchControlDriverWrapper(cSwitchControlObject* Switch, const char* Name);
    ~cSwitchControlDriverWrapper() override;

    void Link(const char* Name, UWORD Parameter, UBYTE Remove, UBYTE Sync);
    cNetObject* GetAudioObject() const;

signals:
    void Pressed(UBYTE Value);

private slots:
    void SwitchControlAboutToBeDeleted();

private:
    template <class tSwitch> void CreateDriver(tSwitch* Switch, const char* Name);
    void DeleteDriver();

    cSwitchWidgetDriver* mDriver = nullptr;
};
