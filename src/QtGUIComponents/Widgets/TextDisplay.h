#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QLabel>

// Not finished: a plain text label in one font style; the toolkit's scrolling
// and eliding come later. Texts are never read as rich text, since many are
// names users typed.
class cTextDisplay : public QLabel
{
    Q_OBJECT

public:
    cTextDisplay(const QString& Text, const sFontStyle& FontStyle, QWidget* parent = nullptr);

    void SetAlignment(Qt::Alignment Alignment) { setAlignment(Alignment); }
    void SetText(const QString& Text) { setText(Text); }
    QString GetText() const { return text(); }
};
