#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QObject>

class cExternalControllerManagerBase;
class cListboxCCDeltaDriverQObject;
class cListboxSwitchDriverQObject;
class cListboxWidget;

// What a form creates for a list box: a switch or a controller driver, which
// goes under the dispatcher lock as soon as the list box announces its deletion.
class cListboxControlDriverWrapper : public QObject
{
    Q_OBJECT

public:
    enum eListboxType
    {
        LISTBOX_SWITCH = 0,
        LISTBOX_CC_DELTA = 1
    };

    cListboxControlDriverWrapper(cListboxWidget* List, const char* Name, cExternalControllerManagerBase* Manager,
                                 eListboxType Type);
    ~cListboxControlDriverWrapper() override;

    void Link(const char* SourceName, UWORD SourceParameter, UBYTE Remove);
    void PostValue(int Value);

    cListboxSwitchDriverQObject* GetSwitchDriver() const { return mSwitchDriver; }
    cListboxCCDeltaDriverQObject* GetDeltaDriver() const { return mDeltaDriver; }

private slots:
    void UserControlAboutToBeDeleted();

private:
    void DeleteDriver();

    eListboxType mType;
    cListboxSwitchDriverQObject* mSwitchDriver = nullptr;
    cListboxCCDeltaDriverQObject* mDeltaDriver = nullptr;
};
