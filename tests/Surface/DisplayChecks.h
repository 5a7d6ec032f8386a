#pragma once

#include "Surface/Core/DisplayADriver.h"

#include <functional>

// Whether an area of a strip display holds exactly the pixels of the text
// drawn there on its own, so a test can name the text it expects.
inline bool ShowsText(const cDisplayADriver& driver, UBYTE display, UBYTE area, const char* text)
{
    cDisplayADriver reference(nullptr, 0);
    reference.SetText(display, area, text, 0, 0);
    const cDisplayADriver::sRect& rect = cDisplayADriver::GetRect(area);
    for (int page = rect.mStartPage; page <= rect.mEndPage; ++page)
    {
        UBYTE mask = 0xFF;
        if (page == rect.mStartPage)
        {
            mask &= UBYTE(0xFF << rect.mStartBit);
        }
        if (page == rect.mEndPage)
        {
            mask &= UBYTE(0xFF >> (7 - rect.mEndBit));
        }
        for (int column = rect.mFirstColumn; column <= rect.mLastColumn; ++column)
        {
            const int byte = page * cDisplayADriver::COLUMNS + column;
            if ((driver.GetBitmap(display)[byte] & mask) != (reference.GetBitmap(display)[byte] & mask))
            {
                return false;
            }
        }
    }
    return true;
}

// Whether the eyebrow of a display is what the drawing makes of a blank one.
inline bool ShowsEyebrow(const cDisplayADriver& driver, UBYTE display,
                         const std::function<void(cDisplayADriver&)>& draw)
{
    cDisplayADriver reference(nullptr, 0);
    draw(reference);
    constexpr int EYEBROW_PAGE = 3;
    constexpr UBYTE EYEBROW_BITS = 0x0C;
    for (int column = 0; column < cDisplayADriver::COLUMNS; ++column)
    {
        const int byte = EYEBROW_PAGE * cDisplayADriver::COLUMNS + column;
        if ((driver.GetBitmap(display)[byte] & EYEBROW_BITS) != (reference.GetBitmap(display)[byte] & EYEBROW_BITS))
        {
            return false;
        }
    }
    return true;
}
