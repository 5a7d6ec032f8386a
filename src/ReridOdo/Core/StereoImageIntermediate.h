#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The stereo image proxy of a stereo input pair: one width and one mode for
// the pair, which both channels' units take; a change that reaches the right
// unit alone is set back to the pair's values.
class cStereoImageIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 7;
    static constexpr UWORD M_WIDTH = 0x1001;
    static constexpr UWORD M_MODE = 0x1002;
    static constexpr UWORD M_LEFT_WIDTH = 0x1003;
    static constexpr UWORD M_LEFT_MODE = 0x1004;
    static constexpr UWORD M_RIGHT_WIDTH = 0x1005;
    static constexpr UWORD M_RIGHT_MODE = 0x1006;

    // input is the pair's left (even) channel index.
    cStereoImageIntermediate(const char* name, UBYTE input);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    UBYTE GetInput() const { return mInput; }
    UWORD GetWidth() const { return mWidth; }
    ULONG GetMode() const { return mMode; }

    void NewWidth(const cTVNetMessage& message);
    void NewMode(const cTVNetMessage& message);
    void NewLeftWidth(const cTVNetMessage& message);
    void NewLeftMode(const cTVNetMessage& message);
    void NewRightWidth(const cTVNetMessage& message);
    void NewRightMode(const cTVNetMessage& message);

private:
    void CreateAssignments();
    void InformWidth(UWORD method);
    void InformMode(UWORD method);

    UBYTE mInput;
    UWORD mWidth = 100;
    ULONG mMode = 0;
};
