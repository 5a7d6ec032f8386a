#include "Surface/Core/DisplayADriver.h"

#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/DisplayAFont.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>
#include <algorithm>
#include <cstring>
#include <iterator>

namespace
{
// Displays 0 and 1 share controller 0, displays 2 and 3 controller 2.
constexpr UBYTE CONTROLLERS[] = {0, 2};
// An odd display starts at this controller column.
constexpr int ODD_DISPLAY_COLUMN = 47;
constexpr int FIRST_PAGE = 1;
constexpr int LAST_PAGE = 5;
constexpr int CHARACTER_COLUMNS = 6;

constexpr UBYTE SET_PAGE = 0xB0;
constexpr UBYTE COLUMN_LOW = 0x00;
constexpr UBYTE COLUMN_HIGH = 0x10;
constexpr UBYTE DISPLAY_ON = 0xAF;
constexpr UBYTE DISPLAY_OFF = 0xAE;
constexpr UBYTE SET_CONTRAST = 0x81;
constexpr int CONTRAST_BYTE = 5;
constexpr UBYTE INITIALISATION[] = {0x24, 0x2F, 0xC4, 0xEA, SET_CONTRAST, 0,    DISPLAY_ON,
                                    0x85, 0xF1, 0x3F, 0xF2, 0x12,         0xF3, 0x37};

// Icons: page 3, bit, column.
struct sIcon
{
    UBYTE mMask;
    int mColumn;
};
constexpr int ICON_PAGE = 3;
constexpr sIcon ICONS[] = {{0x01, 6}, {0x01, 42}, {0x01, 43}, {0x02, 10}, {0x02, 37}, {0x02, 38}, {0x02, 39}};

// The eyebrow: segments on bit 2 of page 3, the base line under them on bit 3,
// and two marker pixels in the gaps between the segments.
constexpr int EYEBROW_PAGE = 3;
constexpr UBYTE SEGMENT_MASK = 0x04;
constexpr UBYTE BASE_LINE_MASK = 0x08;
constexpr int SEGMENTS = 31;
constexpr int CENTRE_MARK_COLUMN = 24;
constexpr int UPPER_MARK_COLUMN = 34;
constexpr int EYEBROW_FIRST_COLUMN = 8;
constexpr int EYEBROW_LAST_COLUMN = 40;
constexpr int CENTRE_SEGMENT = 15;

int SegmentColumn(int segment)
{
    if (segment <= 15)
    {
        return 8 + segment;
    }
    return segment <= 24 ? 9 + segment : 10 + segment;
}

int Offset(int page, int column)
{
    return page * cDisplayADriver::COLUMNS + column;
}
} // namespace

const cDisplayADriver::sRect cDisplayADriver::RECTS[NUMBER_OF_RECTS] = {
    {1, 0, 5, 1, 7, 37},
    {2, 0, 5, 2, 7, 43},
    {3, 4, 0, 4, 5, 46},
    {4, 6, 10, 5, 5, 36},
};

cDisplayADriver::cDisplayADriver(cUSBManager* usbManager, UBYTE boardAddress)
    : cUSBDriverBase(usbManager), mBoardAddress(boardAddress)
{
    const UBYTE prefix[FRAME_PREFIX_LENGTH] = {0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, boardAddress, 0xC9, 0x00};
    std::copy(std::begin(prefix), std::end(prefix), mFrame);
    DisplaySetup();
    AddDriver(PRIORITY, KICK_PERIOD);
    USBStart();
}

cDisplayADriver::~cDisplayADriver()
{
    if (GetEnabled())
    {
        {
            QMutexLocker lock(&mMutex);
            mEnabled = false;
            mConfigActions |= 1u << LCD_CONFIG_ENABLE;
        }
        USBStart();
    }
    USBStart();
    RemoveDriver();
}

bool cDisplayADriver::IsDisplay(UBYTE display)
{
    if (display >= NUMBER_OF_DISPLAYS)
    {
        TRACE_ERROR("Invalid LCD display %d", display);
        return false;
    }
    return true;
}

const UBYTE* cDisplayADriver::GetBitmap(UBYTE display) const
{
    return display < NUMBER_OF_DISPLAYS ? mBitmaps[display] : nullptr;
}

bool cDisplayADriver::USBSetup()
{
    QMutexLocker lock(&mMutex);
    if (mConfigActions != 0)
    {
        for (int action = LCD_CONFIG_RESET; action < NUMBER_OF_CONFIG_ACTIONS; ++action)
        {
            if ((mConfigActions & (1u << action)) != 0)
            {
                mConfigActions &= UBYTE(~(1u << action));
                WriteConfig(eLCDConfigAction(action));
            }
        }
        return true;
    }
    if (mDirtyDisplays == 0 || !mEnabled)
    {
        return false;
    }
    for (UBYTE display = 0; display < NUMBER_OF_DISPLAYS; ++display)
    {
        if ((mDirtyDisplays & (1u << display)) == 0)
        {
            continue;
        }
        for (int action = 0; action < NUMBER_OF_DATA_ACTIONS; ++action)
        {
            if ((mDataActions[display] & (1u << action)) != 0)
            {
                mDataActions[display] &= UWORD(~(1u << action));
                WriteData(display, action);
                break;
            }
        }
        if (mDataActions[display] == 0)
        {
            mDirtyDisplays &= UBYTE(~(1u << display));
        }
    }
    return true;
}

void cDisplayADriver::SetText(UBYTE display, UBYTE area, const char* text, UBYTE xOffset, UBYTE yOffset)
{
    if (!IsDisplay(display))
    {
        return;
    }
    if (area >= NUMBER_OF_RECTS)
    {
        TRACE_ERROR("Invalid LCD area %d", area);
        return;
    }
    const sRect& rect = RECTS[area];
    UBYTE* bitmap = mBitmaps[display];
    const UBYTE firstMask = UBYTE(0xFF << rect.mStartBit);
    const bool twoPages = rect.mEndPage > rect.mStartPage;
    const UBYTE secondMask = UBYTE(0xFF >> (7 - rect.mEndBit));
    for (int column = rect.mFirstColumn; column <= rect.mLastColumn; ++column)
    {
        bitmap[Offset(rect.mStartPage, column)] &= UBYTE(~firstMask);
        if (twoPages)
        {
            bitmap[Offset(rect.mEndPage, column)] &= UBYTE(~secondMask);
        }
    }

    // Counted signed: an offset past the area leaves no room for any character.
    const int firstColumn = rect.mFirstColumn + xOffset;
    const int room = std::max(0, (rect.mLastColumn - firstColumn) / CHARACTER_COLUMNS);
    const int characters = std::min(int(text ? std::strlen(text) : 0), room);
    const int y = yOffset + rect.mStartBit;
    if (y > 15 || (y > 7 && !twoPages))
    {
        TRACE_ERROR("YOffset too large. Text out of LCD Rect bounds.\r\n");
    }
    else
    {
        for (int character = 0; character < characters; ++character)
        {
            const UBYTE* glyph = DISPLAY_A_FONT[UBYTE(text[character])];
            for (int glyphColumn = 0; glyphColumn < DISPLAY_A_GLYPH_COLUMNS; ++glyphColumn)
            {
                const int column = firstColumn + character * CHARACTER_COLUMNS + glyphColumn;
                const UBYTE bits = glyph[glyphColumn];
                if (y <= 7)
                {
                    bitmap[Offset(rect.mStartPage, column)] |= UBYTE((bits << y) & firstMask);
                    if (twoPages)
                    {
                        bitmap[Offset(rect.mEndPage, column)] |= UBYTE((bits >> (8 - y)) & secondMask);
                    }
                }
                else
                {
                    bitmap[Offset(rect.mEndPage, column)] |= UBYTE((bits << (y - 8)) & secondMask);
                }
            }
        }
    }
    const int actions[NUMBER_OF_RECTS] = {LCD_DATA_RECT_TOP, LCD_DATA_RECT_MAIN, LCD_DATA_RECT_ROTARY,
                                          LCD_DATA_RECT_BOTTOM};
    RaiseDataAction(display, actions[area]);
}

void cDisplayADriver::SetIcon(UBYTE display, UBYTE icon, bool on)
{
    if (!IsDisplay(display))
    {
        return;
    }
    if (icon >= NUMBER_OF_ICONS)
    {
        TRACE_ERROR("Invalid LCD icon %d", icon);
        return;
    }
    QMutexLocker lock(&mMutex);
    UBYTE& pixels = mBitmaps[display][Offset(ICON_PAGE, ICONS[icon].mColumn)];
    pixels = on ? UBYTE(pixels | ICONS[icon].mMask) : UBYTE(pixels & ~ICONS[icon].mMask);
    RaiseDataAction(display, LCD_DATA_FIRST_ICON + icon);
}

void cDisplayADriver::SetDCA(UBYTE display, bool on)
{
    if (!IsDisplay(display))
    {
        return;
    }
    mDCA[display] = on;
    SetIcon(display, LCD_ICON_DCA, on);
}

void cDisplayADriver::DrawEyebrow(UBYTE display, int first, int last, bool centre, bool upper, bool baseLine)
{
    if (!IsDisplay(display))
    {
        return;
    }
    UBYTE* page = mBitmaps[display] + Offset(EYEBROW_PAGE, 0);
    for (int column = EYEBROW_FIRST_COLUMN; column <= EYEBROW_LAST_COLUMN; ++column)
    {
        page[column] &= UBYTE(~(SEGMENT_MASK | BASE_LINE_MASK));
    }
    for (int segment = 0; segment < SEGMENTS; ++segment)
    {
        UBYTE& pixels = page[SegmentColumn(segment)];
        if (baseLine)
        {
            pixels |= BASE_LINE_MASK;
        }
        if (segment >= first && segment <= last)
        {
            pixels |= SEGMENT_MASK;
        }
    }
    if (centre)
    {
        page[CENTRE_MARK_COLUMN] |= SEGMENT_MASK;
    }
    if (upper)
    {
        page[UPPER_MARK_COLUMN] |= SEGMENT_MASK;
    }
    RaiseDataAction(display, LCD_DATA_EYEBROW);
}

void cDisplayADriver::ShowLev(UBYTE display, UBYTE count)
{
    DrawEyebrow(display, 0, count, count > 14, true);
}

void cDisplayADriver::ShowGain(UBYTE display, UBYTE count)
{
    DrawEyebrow(display, 0, count, count > 14, count > 23);
}

void cDisplayADriver::ShowTrim(UBYTE display, UBYTE count)
{
    ShowGain(display, count);
}

void cDisplayADriver::ShowPan(UBYTE display, UBYTE position)
{
    DrawEyebrow(display, position, position, position != CENTRE_SEGMENT, position == 24);
}

void cDisplayADriver::ShowAMM(UBYTE display, UBYTE position)
{
    ShowPan(display, position);
}

void cDisplayADriver::ShowGeneric(UBYTE display, UBYTE position)
{
    DrawEyebrow(display, position, position, position == CENTRE_SEGMENT, position == 24);
}

void cDisplayADriver::ShowStereoWidth(UBYTE display, UBYTE width)
{
    DrawEyebrow(display, CENTRE_SEGMENT - width / 2, CENTRE_SEGMENT + width / 2, width != 0, width >= 18);
}

void cDisplayADriver::EyebrowOff(UBYTE display)
{
    DrawEyebrow(display, 0, -1, false, false, false);
}

void cDisplayADriver::SetDiagnosticMode(bool on, bool allOn)
{
    QMutexLocker lock(&mMutex);
    for (UBYTE display = 0; display < NUMBER_OF_DISPLAYS; ++display)
    {
        UBYTE* first = mBitmaps[display] + Offset(FIRST_PAGE, 0);
        UBYTE* last = mBitmaps[display] + Offset(LAST_PAGE + 1, 0);
        UBYTE* saved = mSavedBitmaps[display] + Offset(FIRST_PAGE, 0);
        if (on)
        {
            std::copy(first, last, saved);
            std::fill(first, last, allOn ? UBYTE(0xFF) : UBYTE(0x00));
        }
        else
        {
            std::copy(saved, saved + (last - first), first);
        }
        mDataActions[display] = UWORD((1u << NUMBER_OF_DATA_ACTIONS) - 1);
        mDirtyDisplays |= UBYTE(1u << display);
    }
}

void cDisplayADriver::SetEnabled(bool enabled)
{
    {
        QMutexLocker lock(&mMutex);
        if (enabled == mEnabled)
        {
            return;
        }
        mEnabled = enabled;
        mConfigActions |= 1u << LCD_CONFIG_ENABLE;
    }
    USBStart();
}

bool cDisplayADriver::GetEnabled() const
{
    QMutexLocker lock(&mMutex);
    return mEnabled;
}

void cDisplayADriver::SetContrast(UBYTE contrast)
{
    contrast = std::clamp(contrast, MINIMUM_CONTRAST, MAXIMUM_CONTRAST);
    QMutexLocker lock(&mMutex);
    if (contrast != mContrast)
    {
        mContrast = contrast;
        mConfigActions |= 1u << LCD_CONFIG_CONTRAST;
    }
}

UBYTE cDisplayADriver::GetContrast() const
{
    QMutexLocker lock(&mMutex);
    return mContrast;
}

void cDisplayADriver::SetDisplayResetAction()
{
    SetWriteConfigAction(LCD_CONFIG_RESET);
    USBStart();
}

void cDisplayADriver::SetDisplaySetupAction()
{
    SetWriteConfigAction(LCD_CONFIG_SETUP);
}

void cDisplayADriver::SetWriteConfigAction(int action)
{
    if (action < 0 || action >= NUMBER_OF_CONFIG_ACTIONS)
    {
        TRACE_ERROR("Invalid LCD Config Action\r\n");
        return;
    }
    QMutexLocker lock(&mMutex);
    mConfigActions |= UBYTE(1u << action);
}

void cDisplayADriver::SetWriteDataAction(UBYTE display, int action)
{
    if (action < 0 || action >= NUMBER_OF_DATA_ACTIONS)
    {
        TRACE_ERROR("Invalid LCD Data Action\r\n");
        return;
    }
    if (IsDisplay(display))
    {
        RaiseDataAction(display, action);
    }
}

void cDisplayADriver::RaiseDataAction(UBYTE display, int action)
{
    QMutexLocker lock(&mMutex);
    mDataActions[display] |= UWORD(1u << action);
    mDirtyDisplays |= UBYTE(1u << display);
}

bool cDisplayADriver::IsConfigActionPending(eLCDConfigAction action) const
{
    QMutexLocker lock(&mMutex);
    return (mConfigActions & (1u << action)) != 0;
}

bool cDisplayADriver::IsDataActionPending(UBYTE display, eLCDDataAction action) const
{
    QMutexLocker lock(&mMutex);
    return display < NUMBER_OF_DISPLAYS && (mDataActions[display] & (1u << action)) != 0;
}

void cDisplayADriver::AssertDisplayReset()
{
    if (mUSBManager)
    {
        mUSBManager->USBSetPortPin(RESET_PIN, false);
    }
}

void cDisplayADriver::DeassertDisplayReset()
{
    if (mUSBManager)
    {
        mUSBManager->USBSetPortPin(RESET_PIN, true);
    }
}

void cDisplayADriver::WriteConfig(eLCDConfigAction action)
{
    switch (action)
    {
    case LCD_CONFIG_RESET:
        AssertDisplayReset();
        DeassertDisplayReset();
        break;
    case LCD_CONFIG_SETUP:
        DisplaySetup();
        break;
    case LCD_CONFIG_ENABLE:
    {
        const UBYTE command = mEnabled ? DISPLAY_ON : DISPLAY_OFF;
        WriteControllerCommand(&command, 1);
        break;
    }
    case LCD_CONFIG_CONTRAST:
    {
        const UBYTE commands[] = {SET_CONTRAST, mContrast};
        WriteControllerCommand(commands, int(std::size(commands)));
        break;
    }
    case NUMBER_OF_CONFIG_ACTIONS:
        break;
    }
}

void cDisplayADriver::WriteData(UBYTE display, int action)
{
    switch (action)
    {
    case LCD_DATA_RECT_TOP:
        WriteRectData(display, LCD_RECT_TOP);
        break;
    case LCD_DATA_RECT_MAIN:
        WriteRectData(display, LCD_RECT_MAIN);
        break;
    case LCD_DATA_EYEBROW:
        WriteEyeData(display);
        break;
    case LCD_DATA_RECT_ROTARY:
        WriteRectData(display, LCD_RECT_ROTARY);
        break;
    case LCD_DATA_RECT_BOTTOM:
        WriteRectData(display, LCD_RECT_BOTTOM);
        break;
    default:
        WriteIconData(display, eLCDIcon(action - LCD_DATA_FIRST_ICON));
        break;
    }
}

void cDisplayADriver::WriteRectData(UBYTE display, eLCDRect area)
{
    const sRect& rect = RECTS[area];
    for (int page = rect.mStartPage; page <= rect.mEndPage; ++page)
    {
        WritePixels(display, page, rect.mFirstColumn, rect.mLastColumn);
    }
}

void cDisplayADriver::WriteIconData(UBYTE display, eLCDIcon icon)
{
    WritePixels(display, ICON_PAGE, ICONS[icon].mColumn, ICONS[icon].mColumn);
}

void cDisplayADriver::WriteEyeData(UBYTE display)
{
    WritePixels(display, EYEBROW_PAGE, EYEBROW_FIRST_COLUMN, EYEBROW_LAST_COLUMN);
}

void cDisplayADriver::WritePixels(UBYTE display, int page, int firstColumn, int lastColumn)
{
    const int address = firstColumn + (display % 2 == 1 ? ODD_DISPLAY_COLUMN : 0);
    const UBYTE commands[] = {UBYTE(SET_PAGE + page), UBYTE(COLUMN_LOW | (address & 0x0F)),
                              UBYTE(COLUMN_HIGH | (address >> 4))};
    PreparePayload(display, commands, int(std::size(commands)), mBitmaps[display] + Offset(page, firstColumn),
                   lastColumn - firstColumn + 1);
    USBWriteSPI();
}

// One frame per controller.
void cDisplayADriver::WriteControllerCommand(const UBYTE* commands, int count)
{
    for (UBYTE controller : CONTROLLERS)
    {
        PreparePayload(controller, commands, count, nullptr, 0);
        USBWriteSPI();
    }
}

void cDisplayADriver::DisplaySetup()
{
    InitaliseDisplay();
    ClearDisplay();
}

void cDisplayADriver::InitaliseDisplay()
{
    UBYTE commands[std::size(INITIALISATION)];
    std::copy(std::begin(INITIALISATION), std::end(INITIALISATION), commands);
    commands[CONTRAST_BYTE] = mContrast;
    WriteControllerCommand(commands, int(std::size(commands)));
    mEnabled = true;
}

// Sends the bitmaps as they are.
void cDisplayADriver::ClearDisplay()
{
    for (UBYTE display = 0; display < NUMBER_OF_DISPLAYS; ++display)
    {
        for (int page = FIRST_PAGE; page <= LAST_PAGE; ++page)
        {
            WritePixels(display, page, 0, COLUMNS - 1);
        }
    }
}

void cDisplayADriver::PreparePayload(UBYTE target, const UBYTE* commands, int commandCount, const UBYTE* data,
                                     int dataCount)
{
    UBYTE* payload = mFrame + FRAME_PREFIX_LENGTH;
    payload[0] = target;
    payload[1] = UBYTE(commandCount);
    std::copy(commands, commands + commandCount, payload + 2);
    if (data)
    {
        std::copy(data, data + dataCount, payload + 2 + commandCount);
    }
    mFrameLength = FRAME_PREFIX_LENGTH + 2 + commandCount + dataCount;
}

void cDisplayADriver::USBWriteSPI()
{
    if (WriteFrame(reinterpret_cast<const char*>(mFrame), mFrameLength))
    {
        FlushDevice();
    }
}
