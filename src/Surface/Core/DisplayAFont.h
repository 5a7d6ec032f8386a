#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The strip displays' font, indexed by the unsigned character code: five
// column bytes per character, bit 0 at the top row.
constexpr int DISPLAY_A_FONT_CHARACTERS = 256;
constexpr int DISPLAY_A_GLYPH_COLUMNS = 5;
extern const UBYTE DISPLAY_A_FONT[DISPLAY_A_FONT_CHARACTERS][DISPLAY_A_GLYPH_COLUMNS];
