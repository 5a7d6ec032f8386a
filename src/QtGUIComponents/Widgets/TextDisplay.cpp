#include "QtGUIComponents/Widgets/TextDisplay.h"

cTextDisplay::cTextDisplay(const QString& Text, const sFontStyle& FontStyle, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFont(FontStyle.mFont);
    QPalette textPalette = palette();
    textPalette.setColor(QPalette::WindowText, FontStyle.mColour);
    setPalette(textPalette);
    setText(Text);
}
