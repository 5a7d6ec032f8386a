#pragma once

#include "ReridOdo/Core/StereoImage.h"
#include "TVNet/Core/AudioDriver.h"

class cFPGAInputProc;

// Owns a channel's stereo image and writes its two words: the gain of the
// channel's own input and of its partner's input into its output.
class cStereoImageDriver : public cAudioDriver
{
public:
    static constexpr UWORD MAXIMUM_WIDTH = 100;

    // left is set for the even channel of the pair.
    cStereoImageDriver(const char* name, bool left, cNonVolatileStorageManager& storage, UBYTE channel,
                       cFPGAInputProc* processor, ULONG ownAddress, ULONG partnerAddress);
    ~cStereoImageDriver() override;

    cStereoImage* GetStereoImage() const { return mStereoImage; }
    void SetStereoImage(UWORD width, eStereoImageMode mode);
    void SetIsStereo(bool stereo) { mStereoImage->SetIsStereo(stereo); }
    void Reset() { mStereoImage->LoadDefaults(); }
    void SetRecallFilter(bool filter) { mStereoImage->SetRecallSafe(filter); }
    void NewInputStereoConfiguration() { mStereoImage->NewInputStereoConfiguration(); }

    static double GainToDouble(SWORD gain) { return gain / 256.0; }
    // The gain words of the width tables, in 1/256 dB; off is 0x8001.
    static SWORD GetDirectGain(UWORD width);
    static SWORD GetCrossGain(UWORD width);
    static SWORD GetSideGain(UWORD width);

private:
    const bool mLeft;
    cFPGAInputProc* const mProcessor;
    const ULONG mOwnAddress;
    const ULONG mPartnerAddress;
    cStereoImage* mStereoImage = nullptr;
};
