#pragma once

#include "QZTCommon/QSnakeStatusManager.h"
#include "Surface/Core/SurfaceOutputPolarity.h"

#include <QRecursiveMutex>

class cNonVolatileStorageManager;

// The model of the surface's own audio router: which source every output slot
// takes and by which coefficient it is multiplied. The routing is fixed; only
// output polarities and input trims change at run time.
class cSurfaceChannelMapper
{
public:
    enum eChannelMapperPorts
    {
        PORT_DIGITAL_INS_ANALOGUE_OUTS = 0,
        PORT_ANALOGUE_INS_DIGITAL_OUTS = 1,
        PORT_HEADPHONE_OUTS = 2,
        PORT_GVNX = 3,
        PORT_IO_MODULE_1 = 4,
        PORT_IO_MODULE_2 = 5,
        PORT_USB_AUDIO = 6,
        PORT_QSNAKE = 7,
        NUMBER_OF_PORTS = 8,
    };

    struct sPortRegion
    {
        eChannelMapperPorts mPort;
        UWORD mSize;
    };

    // A range of sources, starting at channel 0 of the port.
    struct sInputRange
    {
        eChannelMapperPorts mPort;
        UWORD mCount;
    };

    struct sSequenceRAMSlot
    {
        UWORD mCoeffIndex = 0;
        UBYTE mMute = 1;
        UBYTE mPolarity = 0;
        UBYTE mSourcePort = 0;
        UWORD mSourceChannel = 0;
        UBYTE mDirty = 0;
    };

    struct sCoeff
    {
        UBYTE mDirty = 0;
        SLONG mCoeff = 0;
    };

    static constexpr UWORD SIZE_OF_DIGITAL_INS_ANALOGUE_OUTS = 8;
    static constexpr UWORD SIZE_OF_ANALOGUE_INS_DIGITAL_OUTS = 6;
    static constexpr UWORD SIZE_OF_HEADPHONE_OUTS = 2;
    static constexpr UWORD SIZE_OF_GVNX_PORT = 304;
    static constexpr UWORD SIZE_OF_IO_MODULE_PORT = 128;
    static constexpr UWORD SIZE_OF_USB_AUDIO_PORT = 2;
    static constexpr UWORD SIZE_OF_QSNAKE_PORT = 32;

    static constexpr sInputRange SURFACE_DIGITAL_INPUTS = {PORT_DIGITAL_INS_ANALOGUE_OUTS, 4};
    static constexpr sInputRange SURFACE_ANALOGUE_INPUTS = {PORT_ANALOGUE_INS_DIGITAL_OUTS, 8};
    static constexpr sInputRange GVNX_INPUTS = {PORT_GVNX, 512};
    static constexpr sInputRange IO_MODULE_1_INPUTS = {PORT_IO_MODULE_1, 128};
    static constexpr sInputRange IO_MODULE_2_INPUTS = {PORT_IO_MODULE_2, 128};
    static constexpr sInputRange USB_PLAYBACK_INPUTS = {PORT_USB_AUDIO, 2};
    static constexpr sInputRange QSNAKE_INPUTS = {PORT_QSNAKE, 32};

    static constexpr UWORD CHANNEL_MAP_SIZE = 1000;
    static constexpr UWORD SEQUENCE_RAM_SIZE = 1000;
    static constexpr UWORD COEFF_RAM_SIZE = 1024;
    static constexpr SLONG UNITY_COEFF = SLONG(1) << 27;
    static constexpr SLONG NEGATIVE_UNITY_COEFF = -UNITY_COEFF;
    static constexpr UWORD NUMBER_OF_FIXED_COEFFS = 2;
    static constexpr UWORD START_OF_LOCAL_INPUT_COEFFS = 2;
    static constexpr UWORD NUMBER_OF_LOCAL_INPUT_COEFFS = 16;
    static constexpr UWORD START_OF_QSNAKE_COEFFS = 18;
    static constexpr UWORD NUMBER_OF_QSNAKE_COEFFS = 64;
    static constexpr UWORD START_OF_PORT_B_QSNAKE_COEFFS = 82;

    static constexpr int NUMBER_OF_SURFACE_INPUTS = 8;
    static constexpr int NUMBER_OF_QSNAKE_INPUTS = 32;
    // Slot times 128 plus the input, for the two I/O module slots.
    static constexpr int NUMBER_OF_PORT_B_INPUTS = 256;
    static constexpr int PORT_B_INPUTS_PER_SLOT = 128;

    explicit cSurfaceChannelMapper(cNonVolatileStorageManager& storage);
    virtual ~cSurfaceChannelMapper() = default;

    cSurfaceChannelMapper(const cSurfaceChannelMapper&) = delete;
    cSurfaceChannelMapper& operator=(const cSurfaceChannelMapper&) = delete;

    void ConfigureFixedRouting();
    void ConfigureLocalOutputs();
    void ConfigureHeadphoneOutputs();
    void ConfigureQSnakeOutputs();
    void ConfigureIOModuleOutputs();
    void ConfigureUSBRecordOutputs();
    void ConfigureGVNXOutputs();
    // The total of all regions for a port not in the table.
    UWORD GetChannelMapIndex(int port) const;

    void NewSurfaceOutputPolarity(UBYTE output);
    void NewSurfaceQSnakePolarity(UBYTE output);
    void NewSurfaceQSnakePortBPolarity(UBYTE slot, UBYTE output);

    // gain in 1/256 dB.
    void SetSurfaceInputGain(UBYTE input, GAIN gain);
    void SetQSnakeInputGain(UBYTE input, GAIN gain, bool portB);
    void QSnakeDeviceStatusChanged(eQSnakeLocation location, sQSnakeDeviceStatus& status);

    // Set while a scene is previewed: trims then stay as they are.
    void SetHardwareOffline(bool offline);
    bool GetHardwareOffline() const;

    // The trims in force; 0 for an input out of range.
    GAIN GetSurfaceInputGain(UBYTE input) const;
    GAIN GetQSnakeInputGain(UBYTE input, bool portB) const;

    cSurfaceOutputPolarity& GetOutputPolarity() { return mOutputPolarity; }
    UWORD GetNumberOfRegions() const { return NUMBER_OF_PORTS; }
    // index below CHANNEL_MAP_SIZE, SEQUENCE_RAM_SIZE and COEFF_RAM_SIZE.
    UWORD GetChannelMapEntry(int index) const { return mChannelMap[index]; }
    const sSequenceRAMSlot& GetSequenceRAMSlot(int index) const { return mSequenceRAM[index]; }
    sCoeff GetCoeff(int index) const;
    bool GetSequenceRAMDirty() const { return mSequenceRAMDirty; }
    bool GetCoeffRAMDirty() const;
    QRecursiveMutex& GetCoeffRAMMutex() { return mCoeffRAMMutex; }

    // Mark what was written to the board as clean.
    void CleanCoeffRAM();
    void CleanSequenceRAM();

private:
    void InitialiseChannelMap();
    void InitialiseCoeffRAM();
    void RouteSlot(UWORD index, eChannelMapperPorts sourcePort, UWORD sourceChannel, UWORD coeffIndex, bool inverted);
    void ConfigureOutputs(eChannelMapperPorts port, UWORD count, UWORD firstNetworkChannel, int polarityGroup);
    bool RouteToGVNX(UWORD firstSlot, const sInputRange& inputs, UWORD firstCoeff);
    void ApplyPolarity(UWORD index, bool inverted);
    // Under the mutex: a coefficient pair of gain and negated gain.
    void SetCoeffPair(UWORD first, GAIN gain);
    // The caller holds the mutex and has range-checked the input.
    void StoreQSnakeInputGain(int input, GAIN gain, bool portB);

    const sPortRegion mSequenceRAMDefinition[NUMBER_OF_PORTS] = {
        {PORT_DIGITAL_INS_ANALOGUE_OUTS, SIZE_OF_DIGITAL_INS_ANALOGUE_OUTS},
        {PORT_ANALOGUE_INS_DIGITAL_OUTS, SIZE_OF_ANALOGUE_INS_DIGITAL_OUTS},
        {PORT_HEADPHONE_OUTS, SIZE_OF_HEADPHONE_OUTS},
        {PORT_GVNX, SIZE_OF_GVNX_PORT},
        {PORT_IO_MODULE_1, SIZE_OF_IO_MODULE_PORT},
        {PORT_IO_MODULE_2, SIZE_OF_IO_MODULE_PORT},
        {PORT_USB_AUDIO, SIZE_OF_USB_AUDIO_PORT},
        {PORT_QSNAKE, SIZE_OF_QSNAKE_PORT},
    };
    UWORD mChannelMap[CHANNEL_MAP_SIZE] = {};
    sSequenceRAMSlot mSequenceRAM[SEQUENCE_RAM_SIZE];
    bool mSequenceRAMDirty = false;
    mutable QRecursiveMutex mCoeffRAMMutex;
    sCoeff mCoeffRAM[COEFF_RAM_SIZE];
    bool mCoeffRAMDirty = false;
    bool mScenePreview = false;
    GAIN mSurfaceInputGain[NUMBER_OF_SURFACE_INPUTS] = {};
    GAIN mQSnakeInputGain[NUMBER_OF_QSNAKE_INPUTS] = {};
    GAIN mPortBInputGain[NUMBER_OF_PORT_B_INPUTS] = {};
    cSurfaceOutputPolarity mOutputPolarity;
};
