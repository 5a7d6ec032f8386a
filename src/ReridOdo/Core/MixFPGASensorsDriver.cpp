#include "ReridOdo/Core/MixFPGASensorsDriver.h"

namespace
{
constexpr int WRITE_FRAME_LENGTH = 15;
constexpr int READ_FRAME_LENGTH = 21;
constexpr int MAX_FRAME_LENGTH = READ_FRAME_LENGTH + 1;
constexpr UBYTE WRITE_ANSWER_LENGTH = 5;
constexpr UBYTE READ_ANSWER_LENGTH = 11;
constexpr UBYTE READ_ANSWER_STEP = 4;
constexpr int READ_ZERO_BYTES = 7;
constexpr int BUS_SHIFT = 5;
constexpr UBYTE BUS_WRITE = 0x01;
constexpr UBYTE BUS_READ = 0x04;
constexpr float TEMPERATURE_SCALE = 0.12304077f;
constexpr float KELVIN_OFFSET = 273.15f;
constexpr float VOLTAGE_SCALE = 3.0f / 4096.0f;
} // namespace

const cMixFPGASensorsDriver::sSensor cMixFPGASensorsDriver::SENSORS[NUMBER_OF_SENSORS] = {
    {0x00, SENSOR_TEMPERATURE, "Core Temperature (C)"},
    {0x20, SENSOR_TEMPERATURE, "Core Temp Max (C)"},
    {0x24, SENSOR_TEMPERATURE, "Core Temp Min (C)"},
    {0x01, SENSOR_VOLTAGE, "Core Voltage (V)"},
    {0x21, SENSOR_VOLTAGE, "Core Voltage Max (V)"},
    {0x25, SENSOR_VOLTAGE, "Core Voltage Min (V)"},
    {0x02, SENSOR_VOLTAGE, "VCCAux (V)"},
    {0x22, SENSOR_VOLTAGE, "VCCAux Max (V)"},
    {0x26, SENSOR_VOLTAGE, "VCCAux Min (V)"}};

cMixFPGASensorsDriver::cMixFPGASensorsDriver(cUSBManager* usbManager, UBYTE deviceCode, UBYTE registerPage, UBYTE bus,
                                             const char* name, ePrintControl printControl, bool extendedHeader,
                                             UBYTE extendedHeaderByte)
    : cUSBDriverBase(usbManager), mDeviceCode(deviceCode), mRegisterPage(registerPage), mBus(bus), mName(name),
      mPrintControl(printControl), mExtendedHeader(extendedHeader), mExtendedHeaderByte(extendedHeaderByte)
{
    if (mPrintControl != PRINT_OFF)
    {
        AddDriver(PRIORITY, KICK_PERIOD);
    }
}

cMixFPGASensorsDriver::~cMixFPGASensorsDriver()
{
    if (mPrintControl != PRINT_OFF)
    {
        RemoveDriver();
    }
}

bool cMixFPGASensorsDriver::SetSensorAddress()
{
    WriteCommand(COMMAND_SET_ADDRESS);
    return true;
}

void cMixFPGASensorsDriver::AssertPowerDown()
{
    WriteCommand(COMMAND_POWER_DOWN);
}

bool cMixFPGASensorsDriver::ReadSensorValue()
{
    WriteCommand(COMMAND_READ);
    return true;
}

bool cMixFPGASensorsDriver::WriteCommand(eCommand command)
{
    const int extended = mExtendedHeader ? 1 : 0;
    const bool read = command == COMMAND_READ;
    const int length = (read ? READ_FRAME_LENGTH : WRITE_FRAME_LENGTH) + extended;
    mPendingAnswerLength = UBYTE((read ? READ_ANSWER_LENGTH : WRITE_ANSWER_LENGTH) + extended);

    UBYTE frame[MAX_FRAME_LENGTH] = {
        0x00, UBYTE(length), 0x02, 0x00, 0x00, 0x00, UBYTE(length - 10), mDeviceCode, UBYTE(read ? 0x1C : 0x1D), 0x00};
    int index = 10;
    if (mExtendedHeader)
    {
        frame[index++] = mExtendedHeaderByte;
    }
    frame[index++] = UBYTE(mBus << BUS_SHIFT) | (read ? BUS_READ : BUS_WRITE);
    frame[index++] = mRegisterPage;
    frame[index++] = 0x00;
    frame[index++] = command == COMMAND_POWER_DOWN ? 0x00 : 0x02;
    switch (command)
    {
    case COMMAND_SET_ADDRESS:
        frame[index++] = UBYTE(SENSORS[mSensorIndex].mRegister);
        break;
    case COMMAND_POWER_DOWN:
        frame[index++] = 0x01;
        break;
    case COMMAND_READ:
        index += READ_ZERO_BYTES;
        break;
    }
    return WriteFrame(reinterpret_cast<const char*>(frame), index, true);
}

void cMixFPGASensorsDriver::USBReturn()
{
    if (mState == 0)
    {
        mState = 1;
        return;
    }
    if (mDeviceCode == KINTEX_DEVICE_CODE)
    {
        mPendingAnswerLength = UBYTE(mPendingAnswerLength - READ_ANSWER_STEP);
        mSensorIndex = UBYTE((mSensorIndex + 1) % mSensorCount);
    }
    mState = 0;
}

float cMixFPGASensorsDriver::ConvertRawSensorValue(ULONG raw, eSensorType type)
{
    switch (type)
    {
    case SENSOR_TEMPERATURE:
        return float(raw) * TEMPERATURE_SCALE - KELVIN_OFFSET;
    case SENSOR_VOLTAGE:
        return float(raw) * VOLTAGE_SCALE;
    }
    return 0.0f;
}
