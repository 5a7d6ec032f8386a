#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The rack-wide meter tap points of the inputs, the mixes and the automatic
// mic mixer, kept in storage and offered to the views.
class cMeteringSourcesGlobal : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr ULONG DEFAULT_INPUT_METER_POINT = 5;
    static constexpr ULONG DEFAULT_MIX_METER_POINT = 15;
    static constexpr ULONG DEFAULT_AUTO_MIC_MIXER_METER_POINT = 2;

    static constexpr UBYTE METERING_SOURCES_GLOBAL_VERSION1 = 1;
    static constexpr UBYTE METERING_SOURCES_GLOBAL_VERSION2 = 2;
    static constexpr UBYTE METERING_SOURCES_GLOBAL_VERSION3 = 3;
    static constexpr UBYTE METERING_SOURCES_GLOBAL_CURRENT_VERSION = METERING_SOURCES_GLOBAL_VERSION3;

    explicit cMeteringSourcesGlobal(cNonVolatileStorageManager& storage);
    ~cMeteringSourcesGlobal() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void GetStatus(const cTVNetMessage& message);
    void SetStatus(const cTVNetMessage& message);

    // index 0 input, 1 mix, 2 automatic mic mixer; others give 0.
    ULONG GetMeterPoint(int index) const;

private:
    static constexpr UWORD FIRST_SENTINEL = 0xA55A;
    static constexpr UWORD SECOND_SENTINEL = 0x12AC;

    // Stores the point and tells the parameter's subscribers when it changed.
    void UpdateMeterPoint(int index, ULONG point);

    UWORD* mFirstSentinel;
    ULONG* mMeterPoints[NUMBER_OF_PARAMETERS];
    UWORD* mSecondSentinel;
};
