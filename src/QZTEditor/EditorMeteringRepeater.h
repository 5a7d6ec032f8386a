#pragma once

#include "QZTCommon/TouchScreen/UIManagers/TouchScreenMeteringRepeater.h"

class cNonVolatileStorageManager;
struct sMixerConfigurationSettings;

// The editor's metering repeater: its ballistics settings live in the
// surface's storage image, and the PAFL peak meters follow the PAFL bus the
// surface selects within the rack's current mixer configuration.
class cEditorMeteringRepeater : public cTouchScreenMeteringRepeater
{
public:
    static constexpr UWORD START_SENTINEL = 0x5F5A;
    static constexpr UWORD END_SENTINEL = 0x7D3E;

    cEditorMeteringRepeater(const char* name, cNonVolatileStorageManager& storage);

    void SetPAFLNumber(UBYTE number) override;
    void AssignPAFLPeakMeteringIndexes();
    void NewMixerConfiguration() { AssignPAFLPeakMeteringIndexes(); }

private:
    UWORD* mStartSentinel;
    UWORD* mEndSentinel;
};
