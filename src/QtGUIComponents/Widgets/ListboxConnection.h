#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QByteArray>

class cExternalControllerManagerBase;
class cListboxWidget;
class QObject;

// The encoder hand-over the list box drivers share: the list box's requests
// reach the driver, which links the list's delta parameter to the encoder.
class cListboxConnection
{
public:
    cListboxConnection(QObject* Driver, cListboxWidget* List, const char* Name, cExternalControllerManagerBase* Manager,
                       UWORD DeltaParameter);

    void Toggle() const;
    void Request() const;
    void RequestDisconnection() const;
    // The manager forgets the list when it holds the encoder.
    void Forget() const;

private:
    void Connect() const;

    cListboxWidget* mList;
    QByteArray mName;
    cExternalControllerManagerBase* mManager;
    UWORD mDeltaParameter;
};
