#pragma once

#include "TVNet/Core/NetObject.h"

class cNonVolatileStorageManager;

// Whether each input's preamp trim is controlled on the surface, one stored
// flag per input, published as parameters so forms and surfaces can change it.
class cPreAmpOptionManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "PreAmp Option Manager";
    static constexpr UWORD NUMBER_OF_INPUTS = 128;
    static constexpr UWORD SET_ALL_METHOD = 0x100;
    static constexpr UWORD CLEAR_ALL_METHOD = 0x101;

    explicit cPreAmpOptionManager(cNonVolatileStorageManager& storage);
    ~cPreAmpOptionManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    bool GetInputPreAmpTrimOnSurface(int input) const;
    // Both channels of a pair that has just become stereo start without the option.
    void ResetStereoPair(int firstInput);

private:
    static constexpr UWORD FIRST_SENTINEL = 21690;
    static constexpr UWORD SECOND_SENTINEL = 15437;

    // Sets every flag that differs from the value and informs its parameter.
    void SetAll(bool value);
    void SetOption(int input, bool value);

    UWORD* mFirstSentinel;
    UBYTE* mOptions;
    UWORD* mSecondSentinel;
};
