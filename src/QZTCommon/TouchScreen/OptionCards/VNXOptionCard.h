#pragma once

#include "QZTCommon/TouchScreen/OptionCards/OptionCard.h"

#include <QString>

#include <atomic>

// How the two links of an audio-network card share its inputs.
enum eVNXMode : int
{
    VNX_MODE_REDUNDANCY_ON = 0,
    VNX_MODE_REDUNDANCY_OFF_LINK_1 = 1,
    VNX_MODE_REDUNDANCY_OFF_SPLIT = 2,
    NUMBER_OF_VNX_MODES = 3
};

// One mode with the card settings that make it.
struct sVNXModeInfo
{
    eVNXMode mMode;
    bool mRedundancy;
    UBYTE mRouting;
    QString mName;
    QString mDescription;
};

// The audio-network card of one I/O port. The card status object holds the
// redundancy flag and the input routing; the forms offer a mode, which is a
// pair of the two, so the model turns each into the other.
class cVNXOptionCard : public cOptionCard
{
    Q_OBJECT

public:
    static constexpr UWORD M_VNX_OPTION_CARD_ENABLE_REDUNDANT = PARAMETER_BASE + 0;
    static constexpr UWORD M_VNX_OPTION_CARD_INPUT_ROUTING_MODE = PARAMETER_BASE + 1;
    static constexpr UWORD M_VNX_OPTION_CARD_MODE = PARAMETER_BASE + 2;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr const char* STATUS_NAME_FORMAT = "%sVNX Option Card Status. Option Card, %02d";
    static constexpr UWORD STATUS_REDUNDANCY_PARAMETER = PARAMETER_BASE + 3;
    static constexpr UWORD STATUS_ROUTING_PARAMETER = PARAMETER_BASE + 4;

    cVNXOptionCard(UBYTE port, const char* name);
    ~cVNXOptionCard() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    UBYTE GetPort() const { return mPort; }
    eVNXMode GetMode() const { return mMode; }
    bool GetRedundancy() const { return mRedundancy; }
    UBYTE GetRouting() const { return mRouting; }
    // A copy of the table row; a mode outside the table gives the last row.
    static sVNXModeInfo GetModeInfo(eVNXMode mode);
    sVNXModeInfo GetCurrentModeInfo() const { return GetModeInfo(mMode); }
    // Every subscriber learns the mode, and ModeChanged is raised.
    void InformOthersOfNewMode();

signals:
    void ModeChanged(eVNXMode Mode);

private:
    void CreateStaticAssignments();
    void SetMode(const cTVNetMessage& message);
    void DeriveMode();
    void InformAll(UWORD method, UBYTE value);

    const UBYTE mPort;
    std::atomic<eVNXMode> mMode{VNX_MODE_REDUNDANCY_OFF_SPLIT};
    std::atomic<bool> mRedundancy;
    std::atomic<UBYTE> mRouting;
};
