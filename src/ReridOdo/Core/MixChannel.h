#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QByteArray>

class cChannelMapper;
class cCompressorDriver;
class cDigitalAttenuator;
class cDigitalAttenuatorDriver;
class cFPGADelayUnit;
class cFPGAMixProc;
class cGraphicEQDriver;
class cInsertDriver;
class cMixDelayDriver;
class cNameColourManager;
class cNonVolatileStorageManager;
class cParametricEQDriver;
class cParametricEQUnit;
class cReridOdoMIDIManager;
class cSideChainSelectDriver;

// One mix position's output processing: trim, parametric and graphic EQ,
// compressor with its side-chain source, insert and delay, each at its place
// in the position's coefficient block. The blocks are named after the bus's
// type, its number within the type and its side.
class cMixChannel
{
public:
    // A position at or beyond resetFrom starts from defaults instead of stored values.
    cMixChannel(UBYTE bus, cNameColourManager* nameColourManager, cNonVolatileStorageManager& storage,
                UBYTE numberInType, const char* typeName, cFPGAMixProc* processor, cFPGADelayUnit* delayUnit,
                cChannelMapper* channelMapper, UBYTE resetFrom, const char* side);
    ~cMixChannel();

    cMixChannel(const cMixChannel&) = delete;
    cMixChannel& operator=(const cMixChannel&) = delete;

    UBYTE GetBus() const { return mBus; }
    UBYTE GetNumberInType() const { return mNumberInType; }
    const QByteArray& GetTypeName() const { return mTypeName; }
    const QByteArray& GetSide() const { return mSide; }
    cNameColourManager* GetNameColourManager() const { return mNameColourManager; }
    cDigitalAttenuator* GetDigitalAttenuator() const;
    cDigitalAttenuatorDriver* GetDigitalAttenuatorDriver() const { return mDigitalAttenuatorDriver; }
    cParametricEQUnit* GetParametricEQUnit() const;
    cGraphicEQDriver* GetGraphicEQDriver() const { return mGraphicEQDriver; }
    cCompressorDriver* GetCompressorDriver() const { return mCompressorDriver; }
    cSideChainSelectDriver* GetSideChainSelectDriver() const { return mSideChainSelectDriver; }
    cInsertDriver* GetInsertDriver() const { return mInsertDriver; }
    cMixDelayDriver* GetDelayDriver() const { return mDelayDriver; }

    // Every block back to its defaults.
    void Reset();
    void NewInputStereoConfiguration();
    void RecallFilterChanged(const sMixSceneSafeRecallFilter& filter);
    void AssignInsert(bool assigned, bool second);
    // The channel mapper silences a mix's external input while it repatches it.
    void MuteExternalInput(SWORD level);
    void UnMuteExternalInput();
    void TemporarilySetToZerodBExternalInput();
    bool IsExternalInputMuted() const;
    SWORD GetExternalInputMuteValue() const;
    // The equaliser reports to the MIDI manager under the bus's strip key.
    void SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager, const sChannelStripKey& key);

private:
    static constexpr UBYTE PEQ_BANDS = 4;
    static constexpr double DIVISOR = 1.0;
    static constexpr double SAMPLE_RATE = 96000.0;
    static constexpr double SAMPLE_PERIOD = 1.0 / SAMPLE_RATE;
    static constexpr ULONG COEFFICIENT_SCALE = 0x10000000;

    UBYTE mBus;
    UBYTE mNumberInType;
    QByteArray mTypeName;
    QByteArray mSide;
    cNameColourManager* mNameColourManager;
    cDigitalAttenuatorDriver* mDigitalAttenuatorDriver = nullptr;
    cParametricEQDriver* mParametricEQDriver = nullptr;
    cGraphicEQDriver* mGraphicEQDriver = nullptr;
    cCompressorDriver* mCompressorDriver = nullptr;
    cSideChainSelectDriver* mSideChainSelectDriver = nullptr;
    cInsertDriver* mInsertDriver = nullptr;
    cMixDelayDriver* mDelayDriver = nullptr;
};
