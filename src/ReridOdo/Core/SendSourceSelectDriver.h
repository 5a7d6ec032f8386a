#pragma once

#include "ReridOdo/Core/FPGAInputProc.h"
#include "ReridOdo/Core/FPGAMixer.h"
#include "TVNet/Core/TVNetTypes.h"

class cInputMixerDriver;
class cNonVolatileStorageManager;
class cSendSourceSelect;

// Where the sends to one mix bus are tapped from the input channels: owns the
// mix's "Send Source Select" object and writes its choice into the input
// mixer's tap tables, which takes effect as the mix's 128 send gains are
// written again.
class cSendSourceSelectDriver
{
public:
    static constexpr UBYTE NUMBER_OF_MIXES = 64;
    static constexpr UBYTE DEFAULT_TAP_POINT = INPUT_SOURCE_POST_DELAY;

    // A mix number from 64 is traced and the select writes nothing. Without an
    // input mixer driver nothing is written either.
    cSendSourceSelectDriver(const char* name, UBYTE mixNumber, cNonVolatileStorageManager& storage,
                            cInputMixerDriver* inputMixer, bool noWrite);
    ~cSendSourceSelectDriver();

    cSendSourceSelectDriver(const cSendSourceSelectDriver&) = delete;
    cSendSourceSelectDriver& operator=(const cSendSourceSelectDriver&) = delete;

    UBYTE GetMixNumber() const { return mMixNumber; }
    bool IsFiller() const;
    const char* GetName() const;
    cSendSourceSelect* GetSendSourceSelect() const { return mSelect; }
    // The stored send source, as the object reports it.
    void SetTapPoint(UBYTE point);
    UBYTE GetTapPoint() const;
    void SetRecallFilter(bool filter);
    bool GetRecallFilter() const;
    // Both values back to their defaults, with the writes.
    void Reset();
    // Writes one choice: the PAFL listening point of the automatic mic mixer's
    // inputs with the flag, else the send tap point.
    void SetSource(eInputChannelSourcePoint point, bool automaticMicMixer);
    static eInputMixSendSourceIndex GetSendSourceIndex(eInputChannelSourcePoint point);

private:
    UBYTE mMixNumber;
    cInputMixerDriver* mInputMixer;
    cSendSourceSelect* mSelect = nullptr;
};
