#pragma once

#include "TVNet/Core/NetObject.h"

// The settings of the external screen.
//
// Not finished: it registers with its one parameter and reads no file yet, so both
// stored values are 0; the files come with the external screen settings.
class cExternalScreenNetObject : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "External Screen Settings";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cExternalScreenNetObject();
    ~cExternalScreenNetObject() override;

    int ReadVGAViewportOffsetFromFile() const { return 0; }
    int ReadExternalAppTypeFromFile() const { return 0; }

    void SetVGAViewportOffset(int offset) { mVGAViewportOffset = offset; }
    void SetExternalAppType(int type) { mExternalAppType = type; }
    int GetVGAViewportOffset() const { return mVGAViewportOffset; }
    int GetExternalAppType() const { return mExternalAppType; }

private:
    int mVGAViewportOffset = 0;
    int mExternalAppType = 0;
};
