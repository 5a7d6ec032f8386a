#pragma once

#include "QZTCommon/QSnakeStatusManager.h"

#include <QList>
#include <QObject>
#include <QString>

class cTouchScreenQSnakeStatusManager;

// One device position of a touch-screen expander status manager, for the
// status views to watch. It keeps nothing of its own: the getters read the
// manager's record. The signals are raised on the dispatcher thread.
class cQSnakeDeviceStatus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Alias READ GetAlias NOTIFY AliasChanged)

public:
    cQSnakeDeviceStatus(cTouchScreenQSnakeStatusManager* manager, UBYTE device);

    UBYTE GetDevice() const { return mDevice; }
    bool IsPresent() const;
    cQSnakeStatusManager::eAudioRackProductType GetAudioRackProductType() const;
    // The four I/O card codes, in slot order.
    QList<UBYTE> GetIOCards() const;
    QString GetAlias() const;

signals:
    void PresentChanged(bool Present);
    void BoardIdChanged(cQSnakeStatusManager::eAudioRackProductType UnitType);
    void UpdateStateChanged(int UpdateState);
    void LockedChanged(bool Locked);
    void PSU1GoodChanged(bool PSU1Good);
    void PSU2GoodChanged(bool PSU2Good);
    void LinkAChanged(bool LinkAUp);
    void LinkBChanged(bool LinkBUp);
    void IOCardsChanged(QList<UBYTE> IOCards);
    void ThruModeChanged(bool ThruMode);
    void RedundantModeChanged(bool RedundantMode);
    void AdditionalStatusChanged(UBYTE AdditionalStatus);
    void AliasChanged();

private:
    cTouchScreenQSnakeStatusManager* const mManager;
    const UBYTE mDevice;
};

Q_DECLARE_METATYPE(cQSnakeStatusManager::eAudioRackProductType)
