#pragma once

#include "TVNet/Core/NetObject.h"

// The network object of an AES option card "Port B Plus AES Option Card, %02d":
// parameter 1 + p holds the sample-rate converter bypass of input pair p.
// Not finished: the bypass is kept and passed on, but reaches no hardware and
// is not stored.
class cPortBPlusAESOptionCard : public cNetObject
{
public:
    // Card identities of the AES cards, with two, four and six sockets.
    static constexpr UBYTE FIRST_CARD_ID = 29;
    static constexpr UBYTE LAST_CARD_ID = 31;
    static constexpr int MAX_PAIRS = 3;

    static bool IsAESCard(UBYTE cardID) { return cardID >= FIRST_CARD_ID && cardID <= LAST_CARD_ID; }

    // slot counts from 1, as in the name.
    cPortBPlusAESOptionCard(int slot, UBYTE cardID);
    ~cPortBPlusAESOptionCard() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    int GetNumberOfPairs() const { return mNumberOfPairs; }
    bool IsSRCBypassed(int pair) const { return pair >= 0 && pair < mNumberOfPairs && mSRCBypass[pair] != 0; }

private:
    int mNumberOfPairs;
    UBYTE mSRCBypass[MAX_PAIRS] = {};
};
