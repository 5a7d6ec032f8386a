#pragma once

// The UI layers of a form (local) or of the screen (global); a higher layer
// is drawn over a lower one.
enum eUILayer : int
{
    UI_LAYER_BASE = 0,
    UI_LAYER_BANNER = 4,
    UI_LAYER_LOCK_SCREEN = 11,
    UI_LAYER_KEYBOARD = 12,
    UI_LAYER_POPUP = 13,
    UI_LAYER_HELP = 15,
    UI_LAYER_SYSTEM_POPUP = 16,
    UI_LAYER_FRAME_RATE = 17,
    NUMBER_OF_UI_LAYERS
};
