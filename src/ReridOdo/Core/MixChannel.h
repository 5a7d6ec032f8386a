#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QByteArray>

class cNonVolatileStorageManager;
class cNameColourManager;
class cDigitalAttenuator;
class cDigitalAttenuatorDriver;
class cFPGAMixProc;
class cReridOdoMIDIManager;

// One mix bus and its processing units, named after the bus's type, its
// number within the type and its side.
//
// Not finished: of its units only the digital attenuator exists; the
// equalisers, compressor, insert, delay and external input mute come with the
// mixing engine. Until then the channel keeps what its units will be given
// (recall filter, insert assignment, external input mute, MIDI manager).
class cMixChannel
{
public:
    // A bus at or beyond resetFrom starts from defaults instead of stored values.
    cMixChannel(UBYTE bus, cNameColourManager* nameColourManager, cNonVolatileStorageManager& storage,
                UBYTE numberInType, const char* typeName, cFPGAMixProc* processor, UBYTE resetFrom, const char* side);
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

    void NewInputStereoConfiguration() { ++mInputStereoConfigurationChanges; }
    void RecallFilterChanged(const sMixSceneSafeRecallFilter& filter) { mRecallFilter = filter; }
    void AssignInsert(bool assigned, bool /*flag*/) { mInsertAssigned = assigned; }
    // The channel mapper silences a mix's external input while it repatches it.
    void MuteExternalInput(SWORD value);
    void UnMuteExternalInput();
    void TemporarilySetToZerodBExternalInput();
    // The equaliser unit reports to it under the bus's strip key.
    void SetReridOdoMIDIManager(cReridOdoMIDIManager* midiManager, const sChannelStripKey& key)
    {
        mMIDIManager = midiManager;
        mMIDIStripKey = key;
    }

    int GetInputStereoConfigurationChanges() const { return mInputStereoConfigurationChanges; }
    const sMixSceneSafeRecallFilter& GetRecallFilter() const { return mRecallFilter; }
    bool IsInsertAssigned() const { return mInsertAssigned; }
    bool IsExternalInputMuted() const { return mExternalInputMuted; }
    SWORD GetExternalInputMuteValue() const { return mExternalInputMuteValue; }
    cReridOdoMIDIManager* GetReridOdoMIDIManager() const { return mMIDIManager; }
    const sChannelStripKey& GetMIDIStripKey() const { return mMIDIStripKey; }

private:
    int mInputStereoConfigurationChanges = 0;
    sMixSceneSafeRecallFilter mRecallFilter;
    bool mInsertAssigned = false;
    bool mExternalInputMuted = false;
    SWORD mExternalInputMuteValue = 0;
    cReridOdoMIDIManager* mMIDIManager = nullptr;
    sChannelStripKey mMIDIStripKey;
    UBYTE mBus;
    UBYTE mNumberInType;
    QByteArray mTypeName;
    QByteArray mSide;
    cNameColourManager* mNameColourManager;
    cDigitalAttenuatorDriver* mDigitalAttenuatorDriver;
};
