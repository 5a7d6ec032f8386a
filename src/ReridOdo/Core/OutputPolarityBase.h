#pragma once

#include "ReridOdo/Core/ChangeTracking.h"
#include "TVNet/Core/NetObject.h"

#include <vector>

class cNonVolatileStorageManager;

// The polarity of a unit's output sockets, one stored entry per output in
// groups, one parameter per entry. The rack and the surface differ only in
// their groups, sentinels and status versions, which the layout gives.
class cOutputPolarityBase : public cNetObject
{
public:
    struct sLayout
    {
        const UWORD* mGroupSizes;
        int mNumberOfGroups;
        // The first groups: the unit's own outputs and its own expander link.
        // A reset touches only their inverted entries; the status of the
        // short version carries only them.
        int mNumberOfLocalGroups;
        UWORD mHeadSentinel;
        UWORD mTailSentinel;
        UBYTE mSentVersion;
        UBYTE mShortVersion;
        // A version without entries that sets every output normal; 0 for none.
        UBYTE mClearingVersion;
        // Whether a status of any other version is traced.
        bool mTraceUnknownVersion;
    };

    ~cOutputPolarityBase() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // The same filter for every entry, from the scene safes.
    void SetRecallFilter(bool filter);
    bool GetDirty() const;
    int GetNumberOfEntries() const { return int(mRecallFilter.size()); }
    // False, after a trace, for an output the group does not have.
    bool GetPolarity(int group, int output) const;

protected:
    cOutputPolarityBase(const char* name, cNonVolatileStorageManager& storage, const sLayout& layout);

    // Stores one entry, marks it and has the patch reprogrammed, without a
    // message to the subscribers.
    void SetPolarity(int group, int output, bool inverted);
    // Reprograms the patch point of one output from its stored polarity.
    virtual void NewPolarity(int group, int output) = 0;

private:
    // The entries a status carries as stored bytes (0 for the clearing
    // version); -1 when the status is to be ignored.
    int DecodeStatus(const cTVNetMessage& message, std::vector<UBYTE>& entries) const;
    void SetStatus(const cTVNetMessage& message, bool honourRecallFilters);
    void GetStatus(const cTVNetMessage& request);
    void Reset();
    void UpdateCurrentStore(const cTVNetMessage& request);
    void SetTrackingChanges(const cTVNetMessage& message);
    void SetParameter(const cTVNetMessage& message);
    void ReplyStatus(const cTVNetMessage& request, const std::vector<UBYTE>& entries);

    // Applies one stored entry to the patch and tells every subscriber.
    void ApplyEntry(int index, UBYTE statusByte);
    bool FindEntry(int group, int output, int& index) const;
    void LocateEntry(int index, int& group, int& output) const;
    UBYTE& Entry(int index) const;
    void SendEntry(int index, UBYTE value);

    const sLayout& mLayout;
    std::vector<UBYTE*> mGroups;
    std::vector<int> mGroupStarts;
    int mLocalEntries = 0;
    UWORD* mHeadSentinel;
    UWORD* mTailSentinel = nullptr;
    std::vector<UBYTE> mRecallFilter;
    std::vector<UBYTE> mDirty;
    cChangeTracking mChangeTracking;
};
