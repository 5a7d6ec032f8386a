#include "Surface/Core/DisplayADriver.h"

#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <iterator>

cDisplayADriver::cDisplayADriver(cUSBManager*, UBYTE boardAddress) : mBoardAddress(boardAddress) {}

void cDisplayADriver::WriteSetup()
{
    const UBYTE setup[SETUP_LENGTH] = {0x02, 0x0E, 0x24, 0x2F, 0xC4, 0xEA, 0x81, mContrast,
                                       0xAF, 0x85, 0xF1, 0x3F, 0xF2, 0x12, 0xF3, 0x37};
    std::copy(std::begin(setup), std::end(setup), mCommandBuffer);
    mSetupSent = false;
    mRefreshAll = true;
}

cDisplayADriver::sDisplay* cDisplayADriver::FindDisplay(UBYTE display)
{
    if (display >= NUMBER_OF_DISPLAYS)
    {
        TRACE_ERROR("No display %d on board %d", display, mBoardAddress);
        return nullptr;
    }
    return &mDisplays[display];
}

const cDisplayADriver::sDisplay* cDisplayADriver::GetDisplay(UBYTE display) const
{
    return display < NUMBER_OF_DISPLAYS ? &mDisplays[display] : nullptr;
}

void cDisplayADriver::SetText(UBYTE display, UBYTE area, const char* text, UBYTE, UBYTE)
{
    sDisplay* target = FindDisplay(display);
    if (!target)
    {
        return;
    }
    if (area >= NUMBER_OF_AREAS)
    {
        TRACE_ERROR("No display area %d", area);
        return;
    }
    target->mTexts[area] = text ? text : "";
}

void cDisplayADriver::SetIcon(UBYTE display, UBYTE icon, bool on)
{
    sDisplay* target = FindDisplay(display);
    if (!target)
    {
        return;
    }
    if (icon >= NUMBER_OF_ICONS)
    {
        TRACE_ERROR("No display icon %d", icon);
        return;
    }
    target->mIcons[icon] = on;
}

void cDisplayADriver::SetDCA(UBYTE display, bool on)
{
    if (sDisplay* target = FindDisplay(display))
    {
        target->mDCA = on;
    }
}

void cDisplayADriver::SetEyebrow(UBYTE display, eEyebrow eyebrow, UBYTE segments)
{
    if (sDisplay* target = FindDisplay(display))
    {
        target->mEyebrow = eyebrow;
        target->mEyebrowSegments = segments;
    }
}
