#pragma once

#include "QZTCommon/TouchScreen/OptionCards/OptionCard.h"

#include <QMetaType>

#include <atomic>

// What a gigabit audio-network card sends on its link; a byte from the card,
// other values pass through unchanged.
enum eGigaVNXTxFormat : UBYTE
{
    GIGA_VNX_TX_FORMAT_VNX = 1,
    // The port carries the expander-link format.
    GIGA_VNX_TX_FORMAT_QSNAKE = 2
};
Q_DECLARE_METATYPE(eGigaVNXTxFormat)

// The gigabit or fibre audio-network card of one I/O port, with the format
// it transmits, which decides whether expanders hang off the port.
class cGigaVNXOptionCard : public cOptionCard
{
    Q_OBJECT

public:
    static constexpr UWORD TX_FORMAT_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr const char* STATUS_NAME_FORMAT = "%sPort B Giga VNX Status - Port %d";
    static constexpr UWORD STATUS_TX_FORMAT_PARAMETER = PARAMETER_BASE + 4;

    cGigaVNXOptionCard(eOptionCardType type, UBYTE port, const char* name);
    ~cGigaVNXOptionCard() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    bool IsQSnake() const override { return mTxFormat == GIGA_VNX_TX_FORMAT_QSNAKE; }

    UBYTE GetPort() const { return mPort; }
    eGigaVNXTxFormat GetTxFormat() const { return mTxFormat; }

signals:
    void GigaVNXTxFormatChanged(eGigaVNXTxFormat GigaVNXTxFormat);

private:
    void CreateStaticAssignments();

    const UBYTE mPort;
    std::atomic<eGigaVNXTxFormat> mTxFormat{GIGA_VNX_TX_FORMAT_VNX};
};
