#pragma once

#include "TVNet/Core/NetObject.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

// The kinds of card an I/O port can hold.
enum eOptionCardType : int
{
    NO_OPTION_CARD = 0,
    ETHERSOUND_OPTION_CARD = 1,
    VNX_OPTION_CARD = 2,
    MADI_OPTION_CARD = 3,
    MINI_MULTI_OUT_OPTION_CARD = 4,
    DANTE_OPTION_CARD = 5,
    WAVES_OPTION_CARD = 6,
    GIGA_VNX_OPTION_CARD = 7,
    WAVES_3_OPTION_CARD = 8,
    FIBRE_VNX_OPTION_CARD = 9,
    AES_XLR_ZERO_IN_FIVE_OUT_OPTION_CARD = 10,
    AES_XLR_ONE_IN_FOUR_OUT_OPTION_CARD = 11,
    AES_XLR_TWO_IN_THREE_OUT_OPTION_CARD = 12,
    AES_XLR_THREE_IN_TWO_OUT_OPTION_CARD = 13,
    MADI_MK2_OPTION_CARD = 14,
    EX_OPTION_CARD = 15,
    DANTE_128_OPTION_CARD = 16,
    DANTE_64_OPTION_CARD = 17,
    NUMBER_OF_OPTION_CARD_TYPES = 18
};

// The touch screen's model of the card in one I/O port (0 to 2 the rack's,
// 3 and 4 the surface's): its kind, what it can carry and its firmware
// version. Forms link to it by name like to any other network object.
class cOptionCard : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* TRANSLATION_CONTEXT = "I/O Port Card Status";
    static const char* const NO_OPTION_CARD_NAME;
    static const char* const ETHERSOUND_CARD_NAME;
    static const char* const VNX_CARD_NAME;
    static const char* const MADI_CARD_NAME;
    static const char* const MINI_MULTI_OUT_CARD_NAME;
    static const char* const DANTE_CARD_NAME;
    static const char* const WAVES_CARD_NAME;
    static const char* const GIGA_VNX_CARD_NAME;
    static const char* const WAVES_3_CARD_NAME;
    static const char* const FIBRE_VNX_CARD_NAME;
    static const char* const AES_XLR_ZERO_IN_FIVE_OUT_CARD_NAME;
    static const char* const AES_XLR_ONE_IN_FOUR_OUT_CARD_NAME;
    static const char* const AES_XLR_TWO_IN_THREE_OUT_CARD_NAME;
    static const char* const AES_XLR_THREE_IN_TWO_OUT_CARD_NAME;
    static const char* const MADI_MK2_CARD_NAME;
    static const char* const EX_OPTION_CARD_NAME;
    static const char* const DANTE_128_OPTION_CARD_NAME;
    static const char* const DANTE_64_OPTION_CARD_NAME;
    // The I/O ports of the rack and of the surface together.
    static constexpr UBYTE NUMBER_OF_PORTS = 5;
    static constexpr UBYTE FIRST_SURFACE_PORT = 3;

    cOptionCard(eOptionCardType type, const char* name, UWORD numberOfParameters, bool addToScan);
    ~cOptionCard() override;

    eOptionCardType GetType() const { return mType; }
    QString GetOptionCardName() const { return GetOptionCardName(mType); }
    // Empty, with a trace, for a type the table does not know.
    static QString GetOptionCardName(eOptionCardType type);
    int GetMaximumSupportedInputChannels() const;
    int GetMaximumSupportedOutputChannels() const;
    QString GetVersionString() const;

    bool IsAES() const;
    bool IsDante() const;
    virtual bool IsQSnake() const;

    // What the names of the card status objects of a port begin with: the
    // prefix of the unit that owns the port.
    static QByteArray GetUnitPrefix(UBYTE port);

public slots:
    void UpdateVersionString(QString Version);

signals:
    void VersionChanged();

private:
    const eOptionCardType mType;
    mutable QMutex mVersionMutex;
    QString mVersion;
};
