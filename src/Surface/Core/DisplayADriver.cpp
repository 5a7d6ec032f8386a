#include "Surface/Core/DisplayADriver.h"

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
