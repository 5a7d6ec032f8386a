#include "ReridOdo/Core/MeteringDriver.h"

#include "ReridOdo/Core/MeteringSources.h"
#include "ReridOdo/Core/USBManager.h"

#include <QIODevice>
#include <cstring>

namespace
{
constexpr UBYTE BOARD_TRANSFER = 0x02;
constexpr UBYTE MIX_FPGA_TARGET = 0x5F;
constexpr UBYTE TOGGLE_FLAGS = 0x01;
constexpr UBYTE READ_FLAGS = 0x00;
constexpr UBYTE TOGGLE_OPERATION = 0x0D;
constexpr UBYTE READ_OPERATION = 0x08;
constexpr int FRAME_HEADER_LENGTH = 10;
constexpr int LONGEST_FRAME = cMeteringDriver::PROCESSING_READ_FRAME_LENGTH;

constexpr UWORD FDSP_TOGGLE_METER_BANK_ADDRESS = 0xE300;

constexpr UWORD INPUT_PREAMP_METERS_BASE_ADDRESS = 0xE200;
constexpr UWORD INPUT_DATTEN_METERS_BASE_ADDRESS = 0xE100;
constexpr UWORD INPUT_POST_PEQ_BASE_ADDRESS = 0xE900;
constexpr UWORD INPUT_POST_COMP_BASE_ADDRESS = 0xEA00;
constexpr UWORD INPUT_POST_DELAY_BASE_ADDRESS = 0xE000;
constexpr UWORD INPUT_GATE_SC_BASE_ADDRESS = 0xE300;
constexpr UWORD INPUT_COMP_SC_BASE_ADDRESS = 0xE700;
constexpr UWORD INPUT_GATE_GR_BASE_ADDRESS = 0xE600;
constexpr UWORD INPUT_COMP_GR_BASE_ADDRESS = 0xE800;
// The second read of each input meter covers channels 65 to 128.
constexpr UWORD SECOND_INPUT_HALF = 0x40;

const UWORD INPUT_READ_ADDRESSES[cMeteringDriver::NUMBER_OF_INPUT_READS] = {
    INPUT_PREAMP_METERS_BASE_ADDRESS, INPUT_PREAMP_METERS_BASE_ADDRESS + SECOND_INPUT_HALF,
    INPUT_DATTEN_METERS_BASE_ADDRESS, INPUT_DATTEN_METERS_BASE_ADDRESS + SECOND_INPUT_HALF,
    INPUT_POST_PEQ_BASE_ADDRESS,      INPUT_POST_PEQ_BASE_ADDRESS + SECOND_INPUT_HALF,
    INPUT_POST_COMP_BASE_ADDRESS,     INPUT_POST_COMP_BASE_ADDRESS + SECOND_INPUT_HALF,
    INPUT_POST_DELAY_BASE_ADDRESS,    INPUT_POST_DELAY_BASE_ADDRESS + SECOND_INPUT_HALF,
    INPUT_GATE_SC_BASE_ADDRESS,       INPUT_GATE_SC_BASE_ADDRESS + SECOND_INPUT_HALF,
    INPUT_COMP_SC_BASE_ADDRESS,       INPUT_COMP_SC_BASE_ADDRESS + SECOND_INPUT_HALF,
    INPUT_GATE_GR_BASE_ADDRESS,       INPUT_GATE_GR_BASE_ADDRESS + SECOND_INPUT_HALF,
    INPUT_COMP_GR_BASE_ADDRESS,       INPUT_COMP_GR_BASE_ADDRESS + SECOND_INPUT_HALF};

constexpr UWORD MIX_DATTEN_METERS_BASE_ADDRESS = 0xE000;
constexpr UWORD MIX_POST_MATRIX_METERS_BASE_ADDRESS = 0xE080;
constexpr UWORD MIX_POST_PEQ_METERS_BASE_ADDRESS = 0xE180;
constexpr UWORD MIX_POST_GEQ_METERS_BASE_ADDRESS = 0xE200;
constexpr UWORD MIX_POST_COMP_METERS_BASE_ADDRESS = 0xE380;
constexpr UWORD MIX_POST_FADER_METERS_BASE_ADDRESS = 0xE400;
constexpr UWORD MIX_POST_INSERT_METERS_BASE_ADDRESS = 0xE100;
constexpr UWORD MIX_COMP_SC_METERS_BASE_ADDRESS = 0xE280;
constexpr UWORD MIX_COMP_GR_METERS_BASE_ADDRESS = 0xE300;

const UWORD MIX_READ_ADDRESSES[cMeteringDriver::NUMBER_OF_MIX_READS] = {
    MIX_DATTEN_METERS_BASE_ADDRESS,      MIX_POST_MATRIX_METERS_BASE_ADDRESS, MIX_POST_PEQ_METERS_BASE_ADDRESS,
    MIX_POST_GEQ_METERS_BASE_ADDRESS,    MIX_POST_COMP_METERS_BASE_ADDRESS,   MIX_POST_FADER_METERS_BASE_ADDRESS,
    MIX_POST_INSERT_METERS_BASE_ADDRESS, MIX_COMP_SC_METERS_BASE_ADDRESS,     MIX_COMP_GR_METERS_BASE_ADDRESS};

// Multiband side chains and gain reductions, dynamic EQ side chains and gain
// reductions (bands 1 to 4 each), then the unit's input and output: 0x80 apart.
constexpr UWORD DYN_MBC_BAND_1_SC_METERS_BASE_ADDRESS = 0xE000;
constexpr UWORD DYN_METERS_ADDRESS_STEP = 0x80;

// RTA signal, RTA bands 1 to 16, signal generator, talkback, global tap tempo,
// wedge, in-ear left and right, PAFL external input left and right: 0x20 apart.
constexpr UWORD MON_RTA_SIGNAL_METER_BASE_ADDRESS = 0xE000;
constexpr UWORD MON_METERS_ADDRESS_STEP = 0x20;

const UBYTE DSP_METER_REQUEST[cMeteringDriver::DSP_METER_REQUEST_LENGTH] = {0x00, 0x03, 0x08};

// Builds a board transfer to the mix FPGA; the bytes after the address stay zero.
void BuildFrame(UBYTE* frame, int length, UBYTE flags, UBYTE operation, UWORD address)
{
    std::memset(frame, 0, size_t(length));
    const int payload = length - FRAME_HEADER_LENGTH;
    frame[0] = UBYTE(length >> 8);
    frame[1] = UBYTE(length);
    frame[2] = BOARD_TRANSFER;
    frame[5] = UBYTE(payload >> 8);
    frame[6] = UBYTE(payload);
    frame[7] = MIX_FPGA_TARGET;
    frame[8] = flags;
    frame[10] = operation;
    frame[12] = UBYTE(address >> 8);
    frame[13] = UBYTE(address);
}
} // namespace

cMeteringDriver::cMeteringDriver(const char* name, cUSBManager* usbManager)
    : cUSBDriverBase(usbManager), mMeteringSources(new cMeteringSources(name, this))
{
    AddDriver(PRIORITY, KICK_PERIOD);
}

cMeteringDriver::~cMeteringDriver()
{
    RemoveDriver();
    delete mMeteringSources;
}

void cMeteringDriver::SetOffline(bool /*offline*/) {}

bool cMeteringDriver::USBSetup()
{
    if (!IsKicked())
    {
        return false;
    }
    switch (mAcquisitionStep)
    {
    case INPUT_STEP:
        ToggleProcessingBank(INPUT_PROCESSING_BANK);
        GetInputProcessingMeters();
        break;
    case MIX_STEP:
        ToggleProcessingBank(MIX_PROCESSING_BANK);
        GetMixProcessingMeters();
        break;
    case DYNAMICS_STEP:
        ToggleProcessingBank(DYNAMICS_PROCESSING_BANK);
        GetDynamicsProcessingMeters();
        break;
    case DSP_STEP:
        GetDSPMeters();
        break;
    case MONITOR_STEP:
        ToggleProcessingBank(MONITOR_PROCESSING_BANK);
        GetMonitorProcessingMeters();
        SetKicked(false);
        break;
    }
    return true;
}

void cMeteringDriver::USBReturn()
{
    switch (mAcquisitionStep)
    {
    case INPUT_STEP:
        ReturnMeterBlock(mInputMeters[0], NUMBER_OF_INPUT_READS, METERS_PER_PROCESSING_READ, INPUT_METER_BUFFER_SIZE);
        mAcquisitionStep = MIX_STEP;
        break;
    case MIX_STEP:
        ReturnMeterBlock(mMixMeters[0], NUMBER_OF_MIX_READS, METERS_PER_PROCESSING_READ, MIX_METER_BUFFER_SIZE);
        mAcquisitionStep = DYNAMICS_STEP;
        break;
    case DYNAMICS_STEP:
        ReturnMeterBlock(mDynamicsMeters[0], NUMBER_OF_DYNAMICS_READS, METERS_PER_PROCESSING_READ,
                         DYNAMICS_METER_BUFFER_SIZE);
        mAcquisitionStep = DSP_STEP;
        break;
    case DSP_STEP:
        ReturnDSPMeters();
        mAcquisitionStep = MONITOR_STEP;
        break;
    case MONITOR_STEP:
        ReturnMeterBlock(mMonitorMeters[0], NUMBER_OF_MONITOR_READS, METERS_PER_MONITOR_READ,
                         MONITOR_METER_BUFFER_SIZE);
        mAcquisitionStep = INPUT_STEP;
        break;
    }
}

void cMeteringDriver::ToggleProcessingBank(UBYTE bank)
{
    UBYTE frame[TOGGLE_FRAME_LENGTH];
    BuildFrame(frame, TOGGLE_FRAME_LENGTH, TOGGLE_FLAGS, UBYTE(bank | TOGGLE_OPERATION),
               FDSP_TOGGLE_METER_BANK_ADDRESS);
    WriteFrame(reinterpret_cast<const char*>(frame), TOGGLE_FRAME_LENGTH);
}

void cMeteringDriver::GetInputProcessingMeters()
{
    ReadMeterBlock(INPUT_READ_ADDRESSES, NUMBER_OF_INPUT_READS, INPUT_PROCESSING_BANK, PROCESSING_READ_FRAME_LENGTH);
}

void cMeteringDriver::GetMixProcessingMeters()
{
    ReadMeterBlock(MIX_READ_ADDRESSES, NUMBER_OF_MIX_READS, MIX_PROCESSING_BANK, PROCESSING_READ_FRAME_LENGTH);
}

void cMeteringDriver::GetDynamicsProcessingMeters()
{
    UWORD addresses[NUMBER_OF_DYNAMICS_READS];
    for (int i = 0; i < NUMBER_OF_DYNAMICS_READS; ++i)
    {
        addresses[i] = UWORD(DYN_MBC_BAND_1_SC_METERS_BASE_ADDRESS + i * DYN_METERS_ADDRESS_STEP);
    }
    ReadMeterBlock(addresses, NUMBER_OF_DYNAMICS_READS, DYNAMICS_PROCESSING_BANK, PROCESSING_READ_FRAME_LENGTH);
}

void cMeteringDriver::GetMonitorProcessingMeters()
{
    UWORD addresses[NUMBER_OF_MONITOR_READS];
    for (int i = 0; i < NUMBER_OF_MONITOR_READS; ++i)
    {
        addresses[i] = UWORD(MON_RTA_SIGNAL_METER_BASE_ADDRESS + i * MON_METERS_ADDRESS_STEP);
    }
    ReadMeterBlock(addresses, NUMBER_OF_MONITOR_READS, MONITOR_PROCESSING_BANK, MONITOR_READ_FRAME_LENGTH);
}

void cMeteringDriver::GetDSPMeters()
{
    WriteFrame(reinterpret_cast<const char*>(DSP_METER_REQUEST), DSP_METER_REQUEST_LENGTH);
}

void cMeteringDriver::ExtractFDSPMeterData(const UBYTE* data, ULONG* values, UBYTE count)
{
    const UBYTE* slot = data + READ_ALIGNMENT + PAD_BYTES_PER_METER;
    for (int i = 0; i < count; ++i, slot += BYTES_PER_METER_SLOT)
    {
        values[i] = (ULONG(slot[0]) << 16) | (ULONG(slot[1]) << 8) | ULONG(slot[2]);
    }
}

void cMeteringDriver::ReadMeterBlock(const UWORD* addresses, int count, UBYTE bank, int frameLength)
{
    UBYTE frame[LONGEST_FRAME];
    for (int i = 0; i < count; ++i)
    {
        BuildFrame(frame, frameLength, READ_FLAGS, UBYTE(bank | READ_OPERATION), addresses[i]);
        WriteFrame(reinterpret_cast<const char*>(frame), frameLength);
    }
}

void cMeteringDriver::ReturnMeterBlock(ULONG* store, int reads, int metersPerRead, int bufferSize)
{
    QIODevice* device = mUSBManager ? mUSBManager->GetDevice() : nullptr;
    for (int i = 0; i < reads; ++i)
    {
        if (device)
        {
            device->read(reinterpret_cast<char*>(mReplyBuffer), bufferSize);
        }
        ExtractFDSPMeterData(mReplyBuffer, store + i * metersPerRead, UBYTE(metersPerRead));
    }
}

void cMeteringDriver::ReturnDSPMeters()
{
    QIODevice* device = mUSBManager ? mUSBManager->GetDevice() : nullptr;
    if (device)
    {
        device->read(reinterpret_cast<char*>(mDSPReply), qint64(sizeof(mDSPReply)));
    }
    for (int dsp = 0; dsp < NUMBER_OF_FX_DSPS; ++dsp)
    {
        const ULONG* words = mDSPReply + dsp * MAX_NUMBER_OF_METERS_PER_DSP;
        std::memcpy(mFXInOutMeters[dsp], words, sizeof(mFXInOutMeters[dsp]));
        std::memcpy(mFXOutMeters[dsp], words + FX_IN_OUT_METERS_PER_DSP, sizeof(mFXOutMeters[dsp]));
    }
}
