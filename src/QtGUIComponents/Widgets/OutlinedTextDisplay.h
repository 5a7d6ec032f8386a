#pragma once

#include "QtGUIComponents/Widgets/TextDisplay.h"

// A text display whose text is filled in its colour and outlined in black,
// readable over any background.
class cOutlinedTextDisplay : public cTextDisplay
{
    Q_OBJECT

public:
    explicit cOutlinedTextDisplay(QWidget* parent = nullptr);

protected:
    QPixmap CreatePixmap() override;
};
