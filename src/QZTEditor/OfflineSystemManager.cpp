#include "QZTEditor/OfflineSystemManager.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTEditor/ApplicationLauncher.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QSettings>
#include <QStringList>

namespace
{
struct sCardType
{
    const char* mName;
    UBYTE mIdent;
};

const sCardType IO_PORT_CARD_TYPES[] = {{"None", 63},
                                        {"VNX", 3},
                                        {"MADI", 4},
                                        {"Ethersound", 2},
                                        {"Ethersound V1", 8},
                                        {"Dante", 11},
                                        {"Waves 2", 14},
                                        {"Waves", 15},
                                        {"gigaVNX", 17},
                                        {"Waves 3", 18},
                                        {"fibreVNX", 25},
                                        {"AES XLR 10 Out", 28},
                                        {"AES XLR 2 In 8 Out", 29},
                                        {"AES XLR 4 In 6 Out", 30},
                                        {"AES XLR 6 In 4 Out", 31},
                                        {"ultraMADI", 26},
                                        {"EX Link", 27},
                                        {"Dante 128x128", 32},
                                        {"Dante 64x64", 34}};
// Offered only while the marker file of new cards is present.
const sCardType NEW_IO_PORT_CARD_TYPE = {"EXLink", 27};
const QString NEW_OPTION_CARDS_MARKER_FILE_NAME = QStringLiteral("AllowNewOptionCards");

const sCardType EX32_CARD_TYPES[] = {
    {"Empty", 0}, {"Digital In", 3}, {"Digital Out", 4}, {"Analogue In", 1}, {"Analogue Out", 2}};

const eUnitType MIX_RACK_TYPES[] = {UNIT_TYPE_RX0,   UNIT_TYPE_RX32,  UNIT_TYPE_RX48, UNIT_TYPE_RX64,
                                    UNIT_TYPE_RXC32, UNIT_TYPE_RXC48, UNIT_TYPE_RXC64};
const eUnitType SURFACE_TYPES[] = {UNIT_TYPE_KS1, UNIT_TYPE_KS2, UNIT_TYPE_KS3,
                                   UNIT_TYPE_KC1, UNIT_TYPE_KC2, UNIT_TYPE_KC3};

// The last matching row wins, so a later row can stand in for an earlier one
// with the same value.
template <class T, class tMatch> int FindLastRow(const QQmlObjectListModel<T>& model, tMatch matches)
{
    const QList<T*>& items = model.toList();
    for (int row = items.count() - 1; row >= 0; --row)
    {
        if (matches(*items.at(row)))
        {
            return row;
        }
    }
    return -1;
}

int FindUnitTypeRow(const QQmlObjectListModel<cUnitType>& model, eUnitType type)
{
    return FindLastRow(model, [type](const cUnitType& item) { return item.GetType() == type; });
}

template <class T> int FindCardRow(const QQmlObjectListModel<T>& model, unsigned ident)
{
    return FindLastRow(model, [ident](const T& item) { return item.GetIdent() == UBYTE(ident); });
}

bool IsCombinedMixRack(eUnitType type)
{
    return type == UNIT_TYPE_RXC32 || type == UNIT_TYPE_RXC48 || type == UNIT_TYPE_RXC64;
}

bool IsCompactSurface(eUnitType type)
{
    return type == UNIT_TYPE_KC1 || type == UNIT_TYPE_KC2 || type == UNIT_TYPE_KC3;
}

QStringList DefaultOptionCardList(int count)
{
    return QStringList(QVector<QString>(count, QStringLiteral("0")).toList());
}

QStringList HexadecimalTexts(const QList<UBYTE>& idents)
{
    QStringList texts;
    for (UBYTE ident : idents)
    {
        texts.append(QString::number(ident, 16));
    }
    return texts;
}
} // namespace

void cOfflineSystemManager::RegisterQmlType()
{
    // QML hands the model types to the slots under this name.
    qRegisterMetaType<eUnitType>("eUnitType");
    qmlRegisterType<cOfflineSystemManager>("TVQml", 1, 0, "OfflineSystemManager");
}

cOfflineSystemManager::cOfflineSystemManager(QObject* parent)
    : QObject(parent), mMixRackTypes(this), mSurfaceTypes(this), mIOPortCardTypes(this), mEX32CardTypes(this)
{
    for (eUnitType type : SURFACE_TYPES)
    {
        mSurfaceTypes.append(new cUnitType(type, this));
    }
    for (eUnitType type : MIX_RACK_TYPES)
    {
        mMixRackTypes.append(new cUnitType(type, this));
    }
    for (const sCardType& card : IO_PORT_CARD_TYPES)
    {
        mIOPortCardTypes.append(new cIOPortCardType(card.mIdent, QString::fromLatin1(card.mName), this));
    }
    if (QFileInfo::exists(QDir(cFileLocations::DataDirectory()).filePath(NEW_OPTION_CARDS_MARKER_FILE_NAME)))
    {
        mIOPortCardTypes.append(
            new cIOPortCardType(NEW_IO_PORT_CARD_TYPE.mIdent, QString::fromLatin1(NEW_IO_PORT_CARD_TYPE.mName), this));
    }
    mOptionCardRows = QVector<int>(NUMBER_OF_IO_PORTS, 0).toList();
    for (const sCardType& card : EX32_CARD_TYPES)
    {
        mEX32CardTypes.append(new cEX32Card(card.mIdent, QString::fromLatin1(card.mName), this));
    }
    for (int port = 0; port < NUMBER_OF_EX32_PORTS; ++port)
    {
        mEX32Connected.append(false);
        mEX32CardRows.insert(port, QVector<int>(NUMBER_OF_EX32_SLOTS, 0).toList());
    }
    LoadCurrentMixRackType();
    LoadCurrentSurfaceType();
    LoadOptionCards();
    LoadEX32Details();
}

bool cOfflineSystemManager::showInitialSetup() const
{
    return QSettings().value(SETTINGS_SHOW_INITIAL_SETUP, SETTINGS_SHOW_INITIAL_SETUP_DEFAULT).toBool();
}

void cOfflineSystemManager::setShowInitialSetup(bool showInitialSetup)
{
    QSettings().setValue(SETTINGS_SHOW_INITIAL_SETUP, showInitialSetup);
    emit showInitialSetupChanged(showInitialSetup);
}

void cOfflineSystemManager::LoadCurrentMixRackType()
{
    mCurrentMixRackUnitType = eUnitType(QSettings().value(SETTINGS_MIX_RACK_ID, SETTINGS_MIX_RACK_ID_DEFAULT).toInt());
    mCurrentMixRackType = FindUnitTypeRow(mMixRackTypes, mCurrentMixRackUnitType);
    emit currentMixRackTypeChanged(mCurrentMixRackType);
}

void cOfflineSystemManager::LoadCurrentSurfaceType()
{
    mCurrentSurfaceUnitType = eUnitType(QSettings().value(SETTINGS_CONSOLE_ID, SETTINGS_CONSOLE_ID_DEFAULT).toInt());
    mCurrentSurfaceType = FindUnitTypeRow(mSurfaceTypes, mCurrentSurfaceUnitType);
    emit currentSurfaceTypeChanged(mCurrentSurfaceType);
}

void cOfflineSystemManager::LoadOptionCards()
{
    const QSettings settings;
    const QStringList entries =
        settings
            .value(SETTINGS_MIX_RACK_OPTION_CARDS, DefaultOptionCardList(SETTINGS_MIX_RACK_OPTION_CARDS_DEFAULT_COUNT))
            .toStringList() +
        settings
            .value(SETTINGS_SURFACE_OPTION_CARDS, DefaultOptionCardList(SETTINGS_SURFACE_OPTION_CARDS_DEFAULT_COUNT))
            .toStringList();
    // A short stored list leaves the ports after it without a card; a text
    // that is no hexadecimal number reads as 0.
    for (int entry = 0; entry < NUMBER_OF_IO_PORTS; ++entry)
    {
        const unsigned ident = entry < entries.count() ? entries.at(entry).toUInt(nullptr, 16) : NO_OPTION_CARD_IDENT;
        mOptionCardRows[entry] = FindCardRow(mIOPortCardTypes, ident);
    }
}

void cOfflineSystemManager::LoadEX32Details()
{
    const QSettings settings;
    for (int port = 0; port < NUMBER_OF_EX32_PORTS; ++port)
    {
        mEX32Connected[port] =
            settings.value(SETTINGS_EXPANDER_CONNECTED.arg(port), SETTINGS_EXPANDER_CONNECTED_DEFAULT).toBool();
        QList<int>& rows = mEX32CardRows[port];
        for (int slot = 0; slot < NUMBER_OF_EX32_SLOTS; ++slot)
        {
            const unsigned ident =
                settings
                    .value(SETTINGS_EXPANDER_SLOT_CARD_ID.arg(port).arg(slot), SETTINGS_EXPANDER_SLOT_CARD_ID_DEFAULT)
                    .toUInt();
            rows[slot] = FindCardRow(mEX32CardTypes, ident);
        }
    }
}

int cOfflineSystemManager::currentOptionCardIndex(int Slot) const
{
    if (Slot < 1 || Slot > NUMBER_OF_IO_PORTS)
    {
        TRACE_ERROR("I/O port %d out of range", Slot);
        return -1;
    }
    return mOptionCardRows.at(Slot - 1);
}

bool cOfflineSystemManager::currentEX32Connected(int Port) const
{
    if (Port < 0 || Port >= NUMBER_OF_EX32_PORTS)
    {
        TRACE_ERROR("Expander port %d out of range", Port);
        return false;
    }
    return mEX32Connected.at(Port);
}

int cOfflineSystemManager::currentEX32CardIndex(int Port, int Slot) const
{
    if (Port < 0 || Port >= NUMBER_OF_EX32_PORTS || Slot < 0 || Slot >= NUMBER_OF_EX32_SLOTS)
    {
        TRACE_ERROR("Expander port %d slot %d out of range", Port, Slot);
        return -1;
    }
    return mEX32CardRows.value(Port).at(Slot);
}

QList<UBYTE> cOfflineSystemManager::GetIOPortCardIdents() const
{
    QList<UBYTE> idents;
    const QList<cIOPortCardType*>& cards = mIOPortCardTypes.toList();
    for (int row : mOptionCardRows)
    {
        idents.append(row >= 0 && row < cards.count() ? cards.at(row)->GetIdent() : UBYTE(0));
    }
    return idents;
}

void cOfflineSystemManager::setBasicOfflineSetup(eUnitType MixRackUnitType, eUnitType SurfaceUnitType,
                                                 bool ShowDialogOnStartup)
{
    {
        QSettings settings;
        settings.setValue(SETTINGS_MIX_RACK_ID, int(MixRackUnitType));
        settings.setValue(SETTINGS_CONSOLE_ID, int(SurfaceUnitType));
        settings.setValue(SETTINGS_SHOW_INITIAL_SETUP, ShowDialogOnStartup);
    }
    LoadCurrentMixRackType();
    LoadCurrentSurfaceType();
    emit setupSelected();
}

void cOfflineSystemManager::setOfflineSetup(eUnitType MixRackUnitType, eUnitType SurfaceUnitType,
                                            cIOPortCardType* IOPortCard1, cIOPortCardType* IOPortCard2,
                                            cIOPortCardType* IOPortCard3, cIOPortCardType* IOPortCard4,
                                            cIOPortCardType* IOPortCard5)
{
    QList<UBYTE> idents;
    // A combo without a choice hands over no card object: that port gets no card.
    for (const cIOPortCardType* card : {IOPortCard1, IOPortCard2, IOPortCard3, IOPortCard4, IOPortCard5})
    {
        idents.append(card != nullptr ? card->GetIdent() : NO_OPTION_CARD_IDENT);
    }
    setOfflineSetup(MixRackUnitType, SurfaceUnitType, idents);
}

void cOfflineSystemManager::setOfflineSetup(eUnitType MixRackUnitType, eUnitType SurfaceUnitType,
                                            QList<UBYTE> IOPortCardIdents)
{
    while (IOPortCardIdents.count() < NUMBER_OF_IO_PORTS)
    {
        IOPortCardIdents.append(NO_OPTION_CARD_IDENT);
    }
    // The combined racks have only I/O port 1, the compact surfaces only port 4.
    if (IsCombinedMixRack(MixRackUnitType))
    {
        IOPortCardIdents[1] = NO_OPTION_CARD_IDENT;
        IOPortCardIdents[2] = NO_OPTION_CARD_IDENT;
    }
    if (IsCompactSurface(SurfaceUnitType))
    {
        IOPortCardIdents[4] = NO_OPTION_CARD_IDENT;
    }
    {
        QSettings settings;
        settings.setValue(SETTINGS_MIX_RACK_ID, int(MixRackUnitType));
        settings.setValue(SETTINGS_CONSOLE_ID, int(SurfaceUnitType));
        settings.setValue(SETTINGS_MIX_RACK_OPTION_CARDS,
                          HexadecimalTexts(IOPortCardIdents.mid(0, NUMBER_OF_RACK_IO_PORTS)));
        settings.setValue(SETTINGS_SURFACE_OPTION_CARDS,
                          HexadecimalTexts(IOPortCardIdents.mid(NUMBER_OF_RACK_IO_PORTS,
                                                                NUMBER_OF_IO_PORTS - NUMBER_OF_RACK_IO_PORTS)));
    }
    LoadCurrentMixRackType();
    LoadCurrentSurfaceType();
    cApplicationLauncher::RequestApplicationRestart();
}

void cOfflineSystemManager::setEX32Setup(UBYTE Port, bool Connected, cEX32Card* Card1, cEX32Card* Card2,
                                         cEX32Card* Card3, cEX32Card* Card4)
{
    QList<UBYTE> idents;
    // A combo without a choice hands over no card object: that slot stays empty.
    for (const cEX32Card* card : {Card1, Card2, Card3, Card4})
    {
        idents.append(card != nullptr ? card->GetIdent() : EMPTY_EX32_CARD_IDENT);
    }
    TRACE_DEBUG("setEX32Setup( Port: %d Connected: %s Cards: %d %d %d %d )", Port, Connected ? "true" : "false",
                idents.at(0), idents.at(1), idents.at(2), idents.at(3));
    {
        QSettings settings;
        settings.setValue(SETTINGS_EXPANDER_CONNECTED.arg(Port), Connected);
        for (int slot = 0; slot < NUMBER_OF_EX32_SLOTS; ++slot)
        {
            settings.setValue(SETTINGS_EXPANDER_SLOT_CARD_ID.arg(Port).arg(slot), idents.at(slot));
        }
    }
    LoadVirtualEX32Device(Port);
    LoadEX32Details();
}

void cOfflineSystemManager::LoadVirtualEX32Device(UBYTE port) const
{
    if (port == 0 || port == 1)
    {
        cReridOdoDiscoveryObject* discoveryObject = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
        if (discoveryObject != nullptr)
        {
            // The discovery objects belong to the dispatcher thread.
            const cSyscallLocker locker;
            discoveryObject->LoadVirtualQSnakeDevice(port == 0 ? RACK_EX32_PORT_0_LOCATION : RACK_EX32_PORT_1_LOCATION);
        }
    }
    else if (port == 2)
    {
        cSurfaceDiscoveryObject* discoveryObject = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        if (discoveryObject != nullptr)
        {
            const cSyscallLocker locker;
            discoveryObject->LoadVirtualQSnakeDevice(SURFACE_EX32_PORT_LOCATION);
        }
    }
}
