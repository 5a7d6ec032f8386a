#pragma once

#include "ReridOdo/Core/DigitalOutputDriverBase.h"
#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// The sample rate of one digital output pair. It keeps the setting, reports
// it to scenes and hands it to the driver that owns it.
class cEX32DigitalOutput : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD M_SAMPLE_RATE = PARAMETER_BASE;
    static constexpr UWORD HEAD_SENTINEL = 0xABF0;
    static constexpr UWORD TAIL_SENTINEL = 0xBA12;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 2;
    static constexpr eDigitalOutputSampleRate DEFAULT_SAMPLE_RATE = DIGITAL_OUTPUT_SAMPLE_RATE_96K;

    cEX32DigitalOutput(cNonVolatileStorageManager& storage, cDigitalOutputDriverBase* driver, UWORD number,
                       const char* name);
    ~cEX32DigitalOutput() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void ResetStatus();
    void GetStatus(cTVNetMessage& message);
    void SetStatus(cTVNetMessage& message);
    void SetTrackingChanges(cTVNetMessage& message);
    void UpdateCurrentStore(cTVNetMessage& message);

    eDigitalOutputSampleRate GetSampleRate() const { return *mSampleRate; }
    UWORD GetNumber() const { return mNumber; }
    void SetRecallFilter(bool filter) { mRecallFilter = filter; }
    bool GetRecallFilter() const { return mRecallFilter; }
    bool GetTrackingChanges() const { return mTrackingChanges; }
    bool GetChangedSinceStore() const { return mChangedSinceStore; }

private:
    void SetSampleRateInParameter(cTVNetMessage& message);
    // Stores the rate and hands it to the driver. A rate outside the four is
    // kept and passed on as it came; the link sends 0 for it.
    void ApplySampleRate(eDigitalOutputSampleRate rate);
    // Tells every subscriber, none skipped as the sender.
    void SendSampleRate();
    bool HasLength(const cTVNetMessage& message, int length) const;

    cDigitalOutputDriverBase* mDriver;
    UWORD mNumber;
    UWORD* mHeadSentinel;
    eDigitalOutputSampleRate* mSampleRate;
    UWORD* mTailSentinel;
    bool mRecallFilter = false;
    bool mTrackingChanges = false;
    bool mChangedSinceStore = false;
};
