#pragma once

#include "ReridOdo/Core/ChangeTracking.h"
#include "ReridOdo/Core/FPGAInputProc.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;
class cSendSourceSelectDriver;

// The tap point of the input channels that one mix takes its sends from, and,
// for a PAFL bus, the point at which it listens to the automatic mic mixer's
// inputs. Values are stored as received; only the driver maps them to a tap
// code, so a stored 5 reads back as 5 while the mix taps Post PEQ.
class cSendSourceSelect : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD SEND_SOURCE = 0x1000;
    static constexpr UWORD AMM_PAFL_INPUT_SOURCE = 0x1001;
    static constexpr UBYTE STATUS_VERSION = 2;
    static constexpr UWORD STATUS_LENGTH = 3;
    static constexpr UWORD FIRST_SENTINEL = 0xA125;
    static constexpr UWORD SECOND_SENTINEL = 0x3212;
    static constexpr ULONG STORAGE_SIZE = 12;
    static constexpr eInputChannelSourcePoint DEFAULT_SOURCE = INPUT_SOURCE_POST_DELAY;
    static constexpr eInputChannelSourcePoint DEFAULT_AMM_PAFL_SOURCE = INPUT_SOURCE_POST_PREAMP;

    // With noWrite set (a spare mix slot) the values are kept but never written.
    cSendSourceSelect(const char* name, cSendSourceSelectDriver* driver, cNonVolatileStorageManager& storage,
                      bool noWrite);
    ~cSendSourceSelect() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void SetSource(eInputChannelSourcePoint point);
    void SetAMMPAFLInputSource(eInputChannelSourcePoint point);
    ULONG GetSource() const { return ReadStored(SOURCE_OFFSET); }
    ULONG GetAMMPAFLInputSource() const { return ReadStored(AMM_PAFL_SOURCE_OFFSET); }
    // The defaults with their writes, no informs.
    void Reset();
    void LoadDefaults() { Reset(); }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    bool IsNoWrite() const { return mNoWrite; }
    void InformObjectsOfNewSourceSelectSettings() { InformValue(SEND_SOURCE, GetSource()); }
    void InformObjectsOfNewAMMPaflSourceSettings() { InformValue(AMM_PAFL_INPUT_SOURCE, GetAMMPAFLInputSource()); }

private:
    static constexpr int SOURCE_OFFSET = 2;
    static constexpr int AMM_PAFL_SOURCE_OFFSET = 6;
    static constexpr int SECOND_SENTINEL_OFFSET = 10;

    ULONG ReadStored(int offset) const;
    void WriteStored(int offset, ULONG value);
    // Stores one of the two values, marks it changed and writes it to the
    // driver unless this select serves no mix.
    void Apply(bool ammPAFL, ULONG value);
    void InformValue(UWORD method, ULONG value);
    void SendStatus(const cTVNetMessage& request);
    void SetStatus(const cTVNetMessage& message);
    void HandleParameter(cTVNetMessage& message);

    cSendSourceSelectDriver* mDriver;
    bool mNoWrite;
    bool mRecallFilter = false;
    cChangeTracking mChangeTracking;
    UBYTE* mStorage;
};
