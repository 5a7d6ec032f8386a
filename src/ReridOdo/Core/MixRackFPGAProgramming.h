#pragma once

#include "ReridOdo/Core/FPGALoader.h"
#include "ReridOdo/Core/USBDriverBase.h"
#include "TVNet/Core/TVNetTypes.h"

// Loads the FPGAs of the rack's processing board in order at start-up: the
// mix, gigabit audio-network, QSnake link, audio slave and DSP FX FPGAs. The
// rack root builds it on its stack, only with a device, and reads the failure
// code: the first failed load ends the sequence.
class cMixRackFPGAProgramming : public cUSBDriverBase
{
public:
    static constexpr int NUMBER_OF_BOARD_ID_BYTES = 1;
    static constexpr UBYTE PRIORITY = 21;

    enum eState
    {
        STATE_READ_BOARD_ID = 0,
        STATE_IDLE = 3,
        STATE_FINISH = 4,
        STATE_FINISHED = 5
    };

    cMixRackFPGAProgramming(cUSBManager* manager, UBYTE hardwareId);

    bool USBSetup() override;
    // Reads the board id, so the first transfer cycle ends once it is known.
    void USBReturn() override;

    int GetFailureCode() const { return mFailureCode; }
    int GetState() const { return mState; }
    UBYTE GetBoardHardwareId() const { return mBoardHardwareId; }
    bool GetLattice() const { return mLattice; }
    bool GetPerIdFlag() const { return mPerIdFlag; }

    static const cFPGALoader::sImage mMixRackFPGAImage;
    static const cFPGALoader::sImage mGigaVNXFPGAImageLX16;
    static const cFPGALoader::sImage mGigaVNXFPGAImageLX9;
    static const cFPGALoader::sImage mGigaVNXFPGAImageLattice;
    static const cFPGALoader::sImage mT2QsnakeFPGAImage;
    static const cFPGALoader::sImage mQSnakeFPGAImageLattice;
    static const cFPGALoader::sImage mAudioSlaveFPGAImage;
    static const cFPGALoader::sImage mAudioSlaveLatticeFPGAImage;
    static const cFPGALoader::sImage mDSPFxFPGAImage;
    static const cFPGALoader::sImage mDSPFxLatticeFPGAImage;

private:
    struct sLoad
    {
        UBYTE mLoaderId;
        UBYTE mWriteTarget;
        UBYTE mReadTarget;
        UBYTE mWriteLength;
        UBYTE mReadLength;
        UBYTE mProgMask;
        UBYTE mInitMask;
        UBYTE mDoneMask;
        UWORD mSpareWord;
        const char* mFailureText;
        int mFailureCode;
    };

    void Program(UBYTE hardwareId);
    bool Load(const sLoad& load, const cFPGALoader::sImage& image);
    const cFPGALoader::sImage* AudioSlaveImage() const;

    int mState = STATE_READ_BOARD_ID;
    UBYTE mBoardHardwareId = 0;
    bool mPerIdFlag = false;
    bool mLattice = false;
    int mFailureCode = 0;
};
