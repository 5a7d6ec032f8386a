#pragma once

// The fonts of the effects units' screens, made once the font scale is known.
// Not finished: the effects screens come later, so there are no fonts to make.
class cFXGUIFontManager
{
public:
    static void Init(float) {}
    static void Cleanup() {}
};
