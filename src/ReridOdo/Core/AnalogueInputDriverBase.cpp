#include "ReridOdo/Core/AnalogueInputDriverBase.h"

#include "ReridOdo/Core/AnalogueInput.h"

namespace
{
constexpr int NUMBER_OF_GAIN_ROWS = 61;

constexpr sPreampGainRow PREAMP_GAIN_TABLE[NUMBER_OF_GAIN_ROWS] = {
    {0x88, -256}, {0x88, 0},    {0x88, 256},  {0x88, 512},  {0x88, 768},  {0x48, -691}, {0x48, -435}, {0x48, -179},
    {0x48, 76},   {0x40, -128}, {0x40, 102},  {0x44, -76},  {0x28, -153}, {0x20, -179}, {0x24, -230}, {0x82, 0},
    {0x02, -25},  {0x42, 0},    {0x68, 0},    {0x22, -25},  {0x64, 153},  {0x86, 0},    {0x46, 0},    {0x26, -25},
    {0x83, 0},    {0x23, -128}, {0x18, -153}, {0x14, -25},  {0x12, -128}, {0x12, 128},  {0x16, 0},    {0x13, -25},
    {0x81, -25},  {0x21, 51},   {0x61, 128},  {0x45, 25},   {0x11, 76},   {0x58, -25},  {0x56, -76},  {0x30, -51},
    {0x36, 0},    {0x51, 0},    {0x31, -51},  {0x35, -51},  {0x35, 204},  {0x70, 0},    {0x17, 0},    {0x71, 51},
    {0x57, 0},    {0x37, 102},  {0x37, 358},  {0x77, -25},  {0x77, 230},  {0x77, 486},  {0x77, 742},  {0x77, 998},
    {0x77, 1254}, {0x77, 1510}, {0x77, 1766}, {0x77, 2022}, {0x77, 2278},
};
} // namespace

cAnalogueInputDriverBase::cAnalogueInputDriverBase(cUSBManager* usbManager) : cUSBDriverBase(usbManager) {}

sPreampGainRow cAnalogueInputDriverBase::GetPreampGainRow(GAIN gain)
{
    const int limited = gain < 0 ? 0 : (gain > MAXIMUM_PREAMP_GAIN ? MAXIMUM_PREAMP_GAIN : gain);
    return PREAMP_GAIN_TABLE[limited >> 8];
}

void cAnalogueInputDriverBase::SetRecallFilter(UWORD input, bool filter)
{
    if (cAnalogueInput* analogueInput = GetAnalogueInput(input))
    {
        analogueInput->SetRecallFilter(filter);
    }
}

void cAnalogueInputDriverBase::MIDISetGain(UWORD input, GAIN gain)
{
    if (cAnalogueInput* analogueInput = GetAnalogueInput(input))
    {
        analogueInput->MIDISetGain(gain);
    }
}

void cAnalogueInputDriverBase::MIDISetPad(UWORD input, bool pad)
{
    if (cAnalogueInput* analogueInput = GetAnalogueInput(input))
    {
        analogueInput->MIDISetPad(pad);
    }
}

void cAnalogueInputDriverBase::MIDISetPhantomPower(UWORD input, bool phantomPower)
{
    if (cAnalogueInput* analogueInput = GetAnalogueInput(input))
    {
        analogueInput->MIDISetPhantomPower(phantomPower);
    }
}

GAIN cAnalogueInputDriverBase::MIDIGetGain(UWORD input) const
{
    const cAnalogueInput* analogueInput = GetAnalogueInput(input);
    return analogueInput ? analogueInput->GetGain() : 0;
}

bool cAnalogueInputDriverBase::MIDIGetPad(UWORD input) const
{
    const cAnalogueInput* analogueInput = GetAnalogueInput(input);
    return analogueInput && analogueInput->GetPad();
}

bool cAnalogueInputDriverBase::MIDIGetPhantomPower(UWORD input) const
{
    const cAnalogueInput* analogueInput = GetAnalogueInput(input);
    return analogueInput && analogueInput->GetPhantomPower();
}
