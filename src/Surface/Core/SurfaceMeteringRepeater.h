#pragma once

#include "QZTCommon/MeteringRepeaterBase.h"

class cNonVolatileStorageManager;
class cReridOdoDiscoveryObject;

// The surface's metering repeater: its ballistics settings live in the
// surface's storage image, the selected channel's meters follow the surface's
// channel selection, and the PAFL peak meters are read from the mix block.
class cSurfaceMeteringRepeater : public cMeteringRepeaterBase
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3528;
    static constexpr UWORD START_SENTINEL = 45395;
    static constexpr UWORD END_SENTINEL = 5825;
    static constexpr UWORD P_SELECTED_GATE_GAIN_REDUCTION = 0x1CCC;
    static constexpr UWORD P_SELECTED_COMPRESSOR_GAIN_REDUCTION = 0x1CCE;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_BUSES = 64;
    static constexpr int NUMBER_OF_FX_RETURNS = 16;

    // Without storage the settings take their defaults for this run only.
    cSurfaceMeteringRepeater(const char* name, cNonVolatileStorageManager* storage);
    ~cSurfaceMeteringRepeater() override;

    // Byte 0 the strip type, byte 2 the channel or bus number; a message too
    // short or a number beyond its type is traced and dropped.
    void ChannelSelectSwitchPressed(cTVNetMessage& message);
    void SetPAFLNumber(UBYTE number) override;
    void AssignPAFLPeakMeteringIndexes();
    void NewMixerConfiguration() { AssignPAFLPeakMeteringIndexes(); }

    bool IsInputSelected() const { return GetSelection() == SELECTED_INPUT; }
    bool IsMixSelected() const { return GetSelection() == SELECTED_MIX; }
    bool IsFXReturnSelected() const { return GetSelection() == SELECTED_FX; }
    using cMeteringRepeaterBase::GetSelectedIndex;
    using cMeteringRepeaterBase::IsSelectedStereo;

private:
    // The rack discovery object of the current connection, if there is one.
    static const cReridOdoDiscoveryObject* RackDiscovery();

    void ResetSelectedMeters(UWORD parameter);

    // Without storage the five words are these, kept for this run only.
    UWORD mUnstored[5] = {};
    UWORD* mStartSentinel;
    UWORD* mEndSentinel;
};
