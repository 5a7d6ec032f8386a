#pragma once

#include "ReridOdo/Core/StoredUnit.h"

class cNonVolatileStorageManager;
class cStereoImageDriver;

// How the two channels of a stereo input pair feed each other's output.
enum eStereoImageMode : ULONG
{
    STEREO_IMAGE_LR = 0,
    STEREO_IMAGE_RL = 1,
    STEREO_IMAGE_L_POL_R = 2,
    STEREO_IMAGE_R_POL_L = 3,
    STEREO_IMAGE_MONO = 4,
    STEREO_IMAGE_LL = 5,
    STEREO_IMAGE_RR = 6,
    STEREO_IMAGE_MS = 7
};

// One channel's stereo image: a width and a mode, which act only while the
// channel's pair is stereo; a mono channel passes its own input alone.
class cStereoImage : public cStoredUnit
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD M_WIDTH = 0x1000;
    static constexpr UWORD M_MODE = 0x1001;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr int STATUS_SIZE = 4;
    static constexpr UWORD DEFAULT_WIDTH = 100;

    cStereoImage(const char* name, cStereoImageDriver* driver, UBYTE channel, cNonVolatileStorageManager& storage);
    ~cStereoImage() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void LoadDefaults();
    void Reset() { LoadDefaults(); }
    void InformObjectsOfNewSettings();
    void UpdateDriver();
    void SetIsStereo(bool stereo) { mStereo = stereo; }
    bool IsStereo() const { return mStereo; }
    void NewInputStereoConfiguration();

    UWORD GetWidth() const { return *mWidth; }
    UBYTE GetMode() const { return *mMode; }

protected:
    void SetStatus(cTVNetMessage& message) override;
    void FillStatus(cTVNetMessage& message) const override;

private:
    static constexpr UWORD FIRST_SENTINEL = 11093;
    static constexpr UWORD SECOND_SENTINEL = 38769;

    void SetWidth(cTVNetMessage& message);
    void SetMode(cTVNetMessage& message);

    cStereoImageDriver* const mDriver;
    const UBYTE mChannel;
    bool mStereo = false;
    UWORD* mFirstSentinel;
    UWORD* mWidth;
    UBYTE* mMode;
    UWORD* mSecondSentinel;
};
