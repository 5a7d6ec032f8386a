#include "Surface/Core/SurfaceFPGAProgramming.h"

#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UBYTE BOARD_ID_TARGET = 15;
constexpr UWORD BOARD_ID_REGISTER = 5122;
constexpr UBYTE NUMBER_OF_BOARD_ID_BYTES = 1;
constexpr UBYTE ENABLE_PIN = 37;
// Boards with these ids carry the newer routing part and the smaller gigabit part.
constexpr UBYTE ARTIX15_BOARD_ID_A = 0x10;
constexpr UBYTE ARTIX15_BOARD_ID_B = 0x30;
} // namespace

const cFPGALoader::sImage cSurfaceFPGAProgramming::mSurfaceRoutingFPGAImage = {nullptr, 0};
const cFPGALoader::sImage cSurfaceFPGAProgramming::mSurfaceRoutingFPGAArtix15Image = {nullptr, 0};
const cFPGALoader::sImage cSurfaceFPGAProgramming::mGigaVNXFPGAImageLX16 = {nullptr, 0};
const cFPGALoader::sImage cSurfaceFPGAProgramming::mGigaVNXFPGAImageLX9 = {nullptr, 0};

cSurfaceFPGAProgramming::cSurfaceFPGAProgramming(cUSBManager* manager) : cUSBDriverBase(manager)
{
    AddDriver(PRIORITY, 0);
    USBStart();
    RemoveDriver();
    if (mUSBManager)
    {
        mUSBManager->USBSetPortPin(ENABLE_PIN, false);
    }
    const bool artix15 = mBoardId == ARTIX15_BOARD_ID_A || mBoardId == ARTIX15_BOARD_ID_B;
    if (!Load(4, artix15 ? mSurfaceRoutingFPGAArtix15Image : mSurfaceRoutingFPGAImage, 38, 2, 39,
              "Surface Routing FPGA Programming failed", cFPGALoader::FAILED_TO_PROGRAM_ROUTING_FPGA))
    {
        return;
    }
    if (!Load(5, artix15 ? mGigaVNXFPGAImageLX9 : mGigaVNXFPGAImageLX16, 25, 28, 27, "Giga VNX FPGA Programming failed",
              cFPGALoader::FAILED_TO_PROGRAM_GIGAVNX_FPGA))
    {
        return;
    }
    if (mUSBManager)
    {
        mUSBManager->USBSetPortPin(ENABLE_PIN, true);
    }
}

bool cSurfaceFPGAProgramming::Load(UBYTE loaderId, const cFPGALoader::sImage& image, UBYTE progPin, UBYTE initPin,
                                   UBYTE donePin, const char* failureText, int failureCode)
{
    const cFPGALoader loader(mUSBManager, loaderId, image.mData, image.mLength, false, 0, false, 0, 0, 0, 0, progPin,
                             initPin, donePin, 0, 0, 0, 0);
    if (loader.GetSuccess())
    {
        return true;
    }
    TRACE_ERROR("%s", failureText);
    mFailureCode = failureCode;
    return false;
}

bool cSurfaceFPGAProgramming::USBSetup()
{
    if (mBoardIdRead)
    {
        return false;
    }
    char frame[cFPGALoader::MAX_FRAME_LENGTH];
    const int length = cFPGALoader::BuildTransferFrame(frame, false, BOARD_ID_TARGET, BOARD_ID_REGISTER, 0,
                                                       NUMBER_OF_BOARD_ID_BYTES, 0);
    // A refused request still ends the cycle: the id then reads as 0.
    WriteFrame(frame, length);
    return true;
}

void cSurfaceFPGAProgramming::USBReturn()
{
    mBoardId = cFPGALoader::ReadAnswerLastByte(mUSBManager, NUMBER_OF_BOARD_ID_BYTES);
    mBoardIdRead = true;
}
