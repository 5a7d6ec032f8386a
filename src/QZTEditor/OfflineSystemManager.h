#pragma once

#include "QZTCommon/QQmlObjectListModel.h"
#include "QZTEditor/EX32Card.h"
#include "QZTEditor/IOPortCardType.h"
#include "QZTEditor/UnitType.h"
#include "TVNet/Core/TVNetTypes.h"
#include "TVNet/Core/UnitType.h"

#include <QList>
#include <QMap>
#include <QObject>

// The rack model, surface model, option cards and expanders that the editor
// builds when it runs without a live system. The settings are the only state
// that instances share: each one reads them when it is made.
class cOfflineSystemManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase* mixRackTypes READ GetMixRackTypes CONSTANT)
    Q_PROPERTY(int currentMixRackType READ currentMixRackType NOTIFY currentMixRackTypeChanged)
    Q_PROPERTY(QQmlObjectListModelBase* surfaceTypes READ GetSurfaceTypes CONSTANT)
    Q_PROPERTY(int currentSurfaceType READ currentSurfaceType NOTIFY currentSurfaceTypeChanged)
    Q_PROPERTY(QQmlObjectListModelBase* ioPortCardTypes READ GetIOPortCardTypes CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* ex32CardTypes READ GetEX32CardTypes CONSTANT)
    Q_PROPERTY(bool showInitialSetup READ showInitialSetup WRITE setShowInitialSetup NOTIFY showInitialSetupChanged)

public:
    static constexpr int NUMBER_OF_IO_PORTS = 5;
    static constexpr int NUMBER_OF_RACK_IO_PORTS = 3;
    static constexpr int NUMBER_OF_EX32_PORTS = 3;
    static constexpr int NUMBER_OF_EX32_SLOTS = 4;
    static constexpr UBYTE NO_OPTION_CARD_IDENT = 63;
    static constexpr UBYTE EMPTY_EX32_CARD_IDENT = 0;
    // Expander locations of the rack's two expander ports.
    static constexpr UBYTE RACK_EX32_PORT_0_LOCATION = 0;
    static constexpr UBYTE RACK_EX32_PORT_1_LOCATION = 4;
    static constexpr UBYTE SURFACE_EX32_PORT_LOCATION = 0;

    // The QML type "OfflineSystemManager" of module "TVQml" 1.0.
    static void RegisterQmlType();

    explicit cOfflineSystemManager(QObject* parent = nullptr);

    int currentMixRackType() const { return mCurrentMixRackType; }
    int currentSurfaceType() const { return mCurrentSurfaceType; }
    bool showInitialSetup() const;

    eUnitType GetCurrentMixRackUnitType() const { return mCurrentMixRackUnitType; }
    eUnitType GetCurrentSurfaceUnitType() const { return mCurrentSurfaceUnitType; }
    QQmlObjectListModelBase* GetMixRackTypes() { return &mMixRackTypes; }
    QQmlObjectListModelBase* GetSurfaceTypes() { return &mSurfaceTypes; }
    QQmlObjectListModelBase* GetIOPortCardTypes() { return &mIOPortCardTypes; }
    QQmlObjectListModelBase* GetEX32CardTypes() { return &mEX32CardTypes; }

    // The card idents of I/O ports 1 to 5; 0 for a port whose stored card is unknown.
    QList<UBYTE> GetIOPortCardIdents() const;
    // Stores the models and the cards of I/O ports 1 to 5, then restarts the application.
    void setOfflineSetup(eUnitType MixRackUnitType, eUnitType SurfaceUnitType, QList<UBYTE> IOPortCardIdents);

    void LoadCurrentMixRackType();
    void LoadCurrentSurfaceType();
    void LoadOptionCards();
    void LoadEX32Details();

public slots:
    // I/O ports count from 1, expander ports and slots from 0.
    int currentOptionCardIndex(int Slot) const;
    bool currentEX32Connected(int Port) const;
    int currentEX32CardIndex(int Port, int Slot) const;
    void setShowInitialSetup(bool showInitialSetup);
    void setBasicOfflineSetup(eUnitType MixRackUnitType, eUnitType SurfaceUnitType, bool ShowDialogOnStartup);
    void setOfflineSetup(eUnitType MixRackUnitType, eUnitType SurfaceUnitType, cIOPortCardType* IOPortCard1,
                         cIOPortCardType* IOPortCard2, cIOPortCardType* IOPortCard3, cIOPortCardType* IOPortCard4,
                         cIOPortCardType* IOPortCard5);
    void setEX32Setup(UBYTE Port, bool Connected, cEX32Card* Card1, cEX32Card* Card2, cEX32Card* Card3,
                      cEX32Card* Card4);

signals:
    void setupSelected();
    void currentMixRackTypeChanged(int currentMixRackType);
    void currentSurfaceTypeChanged(int currentSurfaceType);
    void showInitialSetupChanged(bool showInitialSetup);

private:
    void LoadVirtualEX32Device(UBYTE port) const;

    eUnitType mCurrentMixRackUnitType = UNIT_TYPE_NONE;
    QQmlObjectListModel<cUnitType> mMixRackTypes;
    int mCurrentMixRackType = -1;
    eUnitType mCurrentSurfaceUnitType = UNIT_TYPE_NONE;
    QQmlObjectListModel<cUnitType> mSurfaceTypes;
    int mCurrentSurfaceType = -1;
    QQmlObjectListModel<cIOPortCardType> mIOPortCardTypes;
    QList<int> mOptionCardRows;
    QQmlObjectListModel<cEX32Card> mEX32CardTypes;
    QList<bool> mEX32Connected;
    QMap<int, QList<int>> mEX32CardRows;
};
