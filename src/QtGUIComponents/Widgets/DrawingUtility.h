#pragma once

// Paints the toolkit's widgets at the current scale.
// Not finished: paints nothing until the widgets draw through it; only the
// switch that holds back its repaints exists.
class cDrawingUtility
{
public:
    // Repaint requests are carried out only while this is true; the editor
    // clears it while its touch screen is hidden behind the main view.
    static inline bool mAllowUpdates = true;
};
