#pragma once

#include "QZTCommon/AudioChannelType.h"
#include "QZTCommon/ChannelStripKey.h"
#include "ReridOdo/Core/StoredUnit.h"

class cChannelMapper;
class cNonVolatileStorageManager;
class cSideChainSelectDriver;

// Where one gate or compressor takes its key from: its own channel, or
// another channel's signal routed to it through the channel mapper. A source
// that the current configuration cannot give stays stored but keys the
// processor from its own channel until it exists again.
class cSideChainSelect : public cStoredUnit
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD M_SOURCE = 0x1000;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr int STATUS_SIZE = 3;

    cSideChainSelect(const char* name, cSideChainSelectDriver* driver, cChannelMapper* channelMapper,
                     eAudioChannelType ownType, UBYTE ownNumber, bool compressor, cNonVolatileStorageManager& storage,
                     bool forceDefaults);
    ~cSideChainSelect() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // The source becomes the own key, informed.
    void LoadDefaults();
    void Reset();
    // Informs nobody.
    void SetSource(eChannelStripType type, UBYTE number);
    // Works out the own key and the stereo and master flags; returns master.
    bool IdentifySelf();
    void RefreshSource();
    void IdentifyAndRefresh();

    sChannelStripKey GetSource() const;
    const sChannelStripKey& GetOwnKey() const { return mOwnKey; }
    bool IsStereo() const { return mStereo; }
    bool IsMaster() const { return mMaster; }

protected:
    void SetStatus(cTVNetMessage& message) override;
    void FillStatus(cTVNetMessage& message) const override;

private:
    static constexpr UWORD FIRST_SENTINEL = 275;
    static constexpr UWORD SECOND_SENTINEL = 5168;

    // Routes the stored source; false when it cannot be routed.
    bool SetChannelMapperForSource();
    bool MustKeyInternally() const;
    void StoreSource(const sChannelStripKey& source);
    void InformSource();

    cSideChainSelectDriver* const mDriver;
    cChannelMapper* const mChannelMapper;
    const eAudioChannelType mOwnType;
    const UBYTE mOwnNumber;
    const bool mCompressor;
    sChannelStripKey mOwnKey;
    UWORD* mFirstSentinel;
    ULONG* mSourceType;
    UBYTE* mSourceNumber;
    UWORD* mSecondSentinel;
    bool mStereo = false;
    bool mMaster = true;
};
