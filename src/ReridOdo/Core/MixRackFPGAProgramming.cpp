#include "ReridOdo/Core/MixRackFPGAProgramming.h"

#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UBYTE FPGA_WRITE_TARGET = 34;
constexpr UBYTE FPGA_READ_TARGET = 15;
constexpr UBYTE AUDIO_SLAVE_TARGET = 36;
constexpr UBYTE DSP_FX_TARGET = 21;
constexpr UWORD CONTROL_REGISTER = 5120;
// The board keeps its hardware id in the register after the FPGA control register.
constexpr UWORD BOARD_ID_REGISTER = CONTROL_REGISTER + 2;
constexpr UBYTE OUTPUT_VALUE = 255;

constexpr UBYTE PIN_11 = 11;
constexpr UBYTE PIN_17 = 17;
constexpr UBYTE PIN_73 = 73;

// Main board ids are odd; the image tables are indexed by (id - 1) / 2.
constexpr int MAIN_BOARD_INDEX_LX16 = 0;
constexpr int MAIN_BOARD_INDEX_LATTICE_A = 2;
constexpr int MAIN_BOARD_INDEX_LATTICE_B = 9;

bool IsKnownMainBoard(UBYTE id)
{
    return id == 1 || id == 3 || id == 5 || id == 17 || id == 19;
}

bool InRange(UBYTE id, UBYTE first, UBYTE last)
{
    return id >= first && id <= last;
}
} // namespace

const cFPGALoader::sImage cMixRackFPGAProgramming::mMixRackFPGAImage = {nullptr, 0};
const cFPGALoader::sImage cMixRackFPGAProgramming::mGigaVNXFPGAImageLX16 = {nullptr, 464476};
const cFPGALoader::sImage cMixRackFPGAProgramming::mGigaVNXFPGAImageLX9 = {nullptr, 340884};
const cFPGALoader::sImage cMixRackFPGAProgramming::mGigaVNXFPGAImageLattice = {nullptr, 582372};
const cFPGALoader::sImage cMixRackFPGAProgramming::mT2QsnakeFPGAImage = {nullptr, 464196};
const cFPGALoader::sImage cMixRackFPGAProgramming::mQSnakeFPGAImageLattice = {nullptr, 584690};
const cFPGALoader::sImage cMixRackFPGAProgramming::mAudioSlaveFPGAImage = {nullptr, 341160};
const cFPGALoader::sImage cMixRackFPGAProgramming::mAudioSlaveLatticeFPGAImage = {nullptr, 582372};
const cFPGALoader::sImage cMixRackFPGAProgramming::mDSPFxFPGAImage = {nullptr, 801462};
const cFPGALoader::sImage cMixRackFPGAProgramming::mDSPFxLatticeFPGAImage = {nullptr, 1034646};

cMixRackFPGAProgramming::cMixRackFPGAProgramming(cUSBManager* manager, UBYTE hardwareId) : cUSBDriverBase(manager)
{
    Program(hardwareId);
}

void cMixRackFPGAProgramming::Program(UBYTE hardwareId)
{
    AddDriver(PRIORITY, 0);
    USBStart();
    mPerIdFlag = InRange(hardwareId, 5, 7) || InRange(hardwareId, 17, 19);
    if (mUSBManager)
    {
        mUSBManager->USBSetPortPin(PIN_11, true);
        mUSBManager->USBSetPortPin(PIN_73, false);
        mUSBManager->USBSetPortPin(PIN_17, false);
    }
    if (!Load({14, FPGA_WRITE_TARGET, FPGA_READ_TARGET, 1, 2, 1, 1, 2, 1024, "Mix FPGA Programming failed",
               cFPGALoader::FAILED_TO_PROGRAM_MIXER_FPGA},
              mMixRackFPGAImage))
    {
        return;
    }
    if (!IsKnownMainBoard(hardwareId))
    {
        TRACE_ERROR("Unknown MainBoardHardwareID = 0x%X", hardwareId);
        mFailureCode = cFPGALoader::FAILED_TO_PROGRAM_GIGAVNX_FPGA;
        return;
    }
    const int index = (hardwareId - 1) / 2;
    const bool latticeMainBoard = index == MAIN_BOARD_INDEX_LATTICE_A || index == MAIN_BOARD_INDEX_LATTICE_B;
    const cFPGALoader::sImage& gigaVNXImage = index == MAIN_BOARD_INDEX_LX16 ? mGigaVNXFPGAImageLX16
                                              : latticeMainBoard             ? mGigaVNXFPGAImageLattice
                                                                             : mGigaVNXFPGAImageLX9;
    if (!Load({9, FPGA_WRITE_TARGET, FPGA_READ_TARGET, 1, 2, 2, 4, 8, 2048, "Giga VNX FPGA Programming failed",
               cFPGALoader::FAILED_TO_PROGRAM_GIGAVNX_FPGA},
              gigaVNXImage))
    {
        return;
    }
    if (!Load({12, FPGA_WRITE_TARGET, FPGA_READ_TARGET, 1, 2, 4, 16, 32, 2048, "QSnake FPGA Programming failed",
               cFPGALoader::FAILED_TO_PROGRAM_QSNAKE_FPGA},
              latticeMainBoard ? mQSnakeFPGAImageLattice : mT2QsnakeFPGAImage))
    {
        return;
    }
    const cFPGALoader::sImage* audioSlaveImage = AudioSlaveImage();
    if (!audioSlaveImage)
    {
        TRACE_ERROR("Unknown Hardware Id = 0x%X", mBoardHardwareId);
        mFailureCode = cFPGALoader::FAILED_TO_PROGRAM_AUDIO_SLAVE_FPGA;
        return;
    }
    if (!Load({58, AUDIO_SLAVE_TARGET, AUDIO_SLAVE_TARGET, 1, 1, 1, 128, 64, 0, "Audio Slave FPGA Programming failed",
               cFPGALoader::FAILED_TO_PROGRAM_AUDIO_SLAVE_FPGA},
              *audioSlaveImage))
    {
        return;
    }
    if (mUSBManager)
    {
        mUSBManager->USBSetPortPin(PIN_17, true);
    }
    if (!Load({23, DSP_FX_TARGET, DSP_FX_TARGET, 1, 1, 1, 64, 128, 3072, "DSP Fx FPGA Programming failed",
               cFPGALoader::FAILED_TO_PROGRAM_DSP_FX_FPGA},
              mLattice ? mDSPFxLatticeFPGAImage : mDSPFxFPGAImage))
    {
        return;
    }
    mState = STATE_FINISH;
    USBStart();
}

bool cMixRackFPGAProgramming::Load(const sLoad& load, const cFPGALoader::sImage& image)
{
    const cFPGALoader loader(mUSBManager, load.mLoaderId, image.mData, image.mLength, false, 0, true, load.mWriteTarget,
                             load.mReadTarget, load.mWriteLength, load.mReadLength, load.mProgMask, load.mInitMask,
                             load.mDoneMask, 0, load.mSpareWord, CONTROL_REGISTER, OUTPUT_VALUE);
    if (loader.GetSuccess())
    {
        return true;
    }
    TRACE_ERROR("%s", load.mFailureText);
    mFailureCode = load.mFailureCode;
    return false;
}

const cFPGALoader::sImage* cMixRackFPGAProgramming::AudioSlaveImage() const
{
    if (InRange(mBoardHardwareId, 1, 4) || InRange(mBoardHardwareId, 17, 19))
    {
        return &mAudioSlaveFPGAImage;
    }
    if (InRange(mBoardHardwareId, 5, 7) || InRange(mBoardHardwareId, 25, 28))
    {
        return &mAudioSlaveLatticeFPGAImage;
    }
    return nullptr;
}

bool cMixRackFPGAProgramming::USBSetup()
{
    switch (mState)
    {
    case STATE_READ_BOARD_ID:
    {
        char frame[cFPGALoader::MAX_FRAME_LENGTH];
        const int length = cFPGALoader::BuildTransferFrame(frame, false, FPGA_READ_TARGET, BOARD_ID_REGISTER, 0,
                                                           NUMBER_OF_BOARD_ID_BYTES, 0);
        if (!WriteFrame(frame, length))
        {
            // Left unread, the id stays 0 and the audio slave step reports it.
            mState = STATE_IDLE;
            return false;
        }
        return true;
    }
    case STATE_FINISH:
        mState = STATE_FINISHED;
        return true;
    default:
        return false;
    }
}

void cMixRackFPGAProgramming::USBReturn()
{
    if (mState != STATE_READ_BOARD_ID)
    {
        return;
    }
    mBoardHardwareId = cFPGALoader::ReadAnswerLastByte(mUSBManager, NUMBER_OF_BOARD_ID_BYTES);
    // The boards with a Lattice audio slave carry the Lattice DSP FX part too.
    mLattice = AudioSlaveImage() == &mAudioSlaveLatticeFPGAImage;
    mState = STATE_IDLE;
}
