#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The named proxy of an input channel's virtual sound check state: it follows
// the patch bay's state of the input and tells the channel selectors and the
// views whether the channel plays back from its virtual input. A stereo proxy
// also answers for the right channel of the pair, which always follows the left.
class cVirtualSoundCheckIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD ACTIVE = PARAMETER_BASE;
    static constexpr UWORD RIGHT_ACTIVE = PARAMETER_BASE + 1;
    // The channel mapper's virtual sound check state of input 0; input n is at + n.
    static constexpr UWORD MAPPER_VIRTUAL_INPUT_ACTIVE = 0x100A;
    static constexpr const char* CHANNEL_MAPPER_NAME = "Channel Mapper";

    // input counts from 0.
    cVirtualSoundCheckIntermediate(const char* name, UBYTE input, bool stereo);

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD parameter) override;

    void CreateAssignments();

    UBYTE GetInput() const { return mInput; }
    bool IsStereo() const { return mStereo; }
    bool IsActive() const { return mActive; }

private:
    void SendActive(UWORD method);

    UBYTE mInput;
    bool mStereo;
    bool mActive = false;
};
