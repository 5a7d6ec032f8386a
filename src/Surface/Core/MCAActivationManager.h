#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

enum eMCAActivationState : ULONG
{
    MCA_ACTIVATION_OFF = 0,
    // Only DCAs whose MCA mode flag is set become MCAs.
    MCA_ACTIVATION_ALLOWED = 1,
    // Every DCA becomes an MCA while an aux or matrix is selected.
    MCA_ACTIVATION_FORCED_ON_MIX = 2
};

// Which DCAs may act as MCAs and whether MCAs are allowed or forced, kept in
// non-volatile storage; the DCA strips follow it through their links.
class cMCAActivationManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "MCA Activation Manager";
    static constexpr int NUMBER_OF_DCAS = 24;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 28;
    static constexpr UWORD STATUS_LENGTH = 26;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD NOTICE_FLAG_NEEDS_ALLOWED = 4;

    enum eParameter : UWORD
    {
        P_FIRST_MCA_MODE = 0x1000,
        P_LAST_MCA_MODE = P_FIRST_MCA_MODE + NUMBER_OF_DCAS - 1,
        P_MCA_ALLOWED = 0x1018,
        P_MCA_FORCED_ON_MIX = 0x1019,
        P_ACTIVATION_STATE = 0x101A,
        P_NOTICE = 0x101B
    };

    explicit cMCAActivationManager(cNonVolatileStorageManager& storage);
    ~cMCAActivationManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    // A DCA number outside the 24 DCAs is traced and dropped.
    void SetMCAMode(int dca, bool flag);
    void SetMCAAllowed(bool flag);
    void SetForceMCAOnMix(bool flag);
    void SetMCAActivationState(eMCAActivationState state);

    bool GetMCAMode(int dca) const { return dca >= 0 && dca < NUMBER_OF_DCAS && mFlags[dca]; }
    eMCAActivationState GetActivationState() const { return eMCAActivationState(*mState); }

private:
    void LoadDefaults();
    void GetStatus(const cTVNetMessage& request);
    void SetStatus(const cTVNetMessage& message);
    void StoreState(ULONG state);
    void AnnounceUBYTE(UWORD method, UBYTE value);
    void AnnounceStateFlags();

    UWORD* mStartSentinel;
    UBYTE* mFlags;
    ULONG* mState;
    UWORD* mEndSentinel;
};
