#pragma once

#include "ReridOdo/Core/FPGALoader.h"
#include "ReridOdo/Core/USBDriverBase.h"
#include "TVNet/Core/TVNetTypes.h"

// Loads the surface's routing and gigabit audio-network FPGAs by driving their
// port pins directly. The first failed load ends the sequence with its code.
class cSurfaceFPGAProgramming : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 32;

    explicit cSurfaceFPGAProgramming(cUSBManager* manager);

    // One transaction: the board id is read and the cycle ends.
    bool USBSetup() override;
    void USBReturn() override;

    int GetFailureCode() const { return mFailureCode; }
    UBYTE GetBoardId() const { return mBoardId; }

    static const cFPGALoader::sImage mSurfaceRoutingFPGAImage;
    static const cFPGALoader::sImage mSurfaceRoutingFPGAArtix15Image;
    static const cFPGALoader::sImage mGigaVNXFPGAImageLX16;
    static const cFPGALoader::sImage mGigaVNXFPGAImageLX9;

private:
    bool Load(UBYTE loaderId, const cFPGALoader::sImage& image, UBYTE progPin, UBYTE initPin, UBYTE donePin,
              const char* failureText, int failureCode);

    UBYTE mBoardId = 0;
    bool mBoardIdRead = false;
    int mFailureCode = 0;
};
