#pragma once

#include "TVNet/Core/NetObject.h"

class cDigitalInputDriverBase;
class cNonVolatileStorageManager;

// The sample-rate converter bypass of one digital input pair. It keeps the
// setting, reports it to scenes and hands it to the driver that owns it.
class cEX32DigitalInput : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD M_SRC_BYPASS = PARAMETER_BASE;
    static constexpr UWORD HEAD_SENTINEL = 0xABF0;
    static constexpr UWORD TAIL_SENTINEL = 0xBA12;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 2;

    cEX32DigitalInput(cNonVolatileStorageManager& storage, cDigitalInputDriverBase* driver, UWORD number,
                      const char* name);
    ~cEX32DigitalInput() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void ResetStatus();
    void GetStatus(cTVNetMessage& message);
    void SetStatus(cTVNetMessage& message);
    void SetTrackingChanges(cTVNetMessage& message);
    void UpdateCurrentStore(cTVNetMessage& message);

    bool GetSRCBypass() const { return *mBypass != 0; }
    UWORD GetNumber() const { return mNumber; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    bool GetTrackingChanges() const { return mTrackingChanges; }
    bool GetChangedSinceStore() const { return mChangedSinceStore; }

private:
    void SetSRCBypassInParameter(cTVNetMessage& message);
    // Stores the bypass and hands it to the driver.
    void ApplySRCBypass(bool bypass);
    // Tells every subscriber, none skipped as the sender.
    void SendSRCBypass();
    bool HasLength(const cTVNetMessage& message, int length) const;

    cDigitalInputDriverBase* mDriver;
    UWORD mNumber;
    UWORD* mHeadSentinel;
    UBYTE* mBypass;
    UWORD* mTailSentinel;
    bool mRecallFilter = false;
    bool mTrackingChanges = false;
    bool mChangedSinceStore = false;
};
