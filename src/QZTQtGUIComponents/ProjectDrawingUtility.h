#pragma once

#include "QtGUIComponents/Widgets/DrawingUtility.h"

// The program's drawing utility: the one instance cDrawingUtility::Instance()
// returns, made at start-up.
class cProjectDrawingUtility : public cDrawingUtility
{
public:
    void PaintValueWidgetSlider(QPixmap& Pixmap, QSize Size, float Position, bool Active, bool Width) override;
};
