#pragma once

#include "TouchScreen/Core/FormBase.h"

class cImageWidget;
class cTextDisplay;

// A full-screen picture with two centred lines of text. It needs no form
// context, so any code can show a splash.
class cSplashScreenBase : public cFormBase
{
    Q_OBJECT

public:
    explicit cSplashScreenBase(QWidget* parent);

    void SetLine1Text(const QString& Text);
    void SetLine2Text(const QString& Text);

protected:
    cImageWidget* GetBackground() const { return mBackground; }
    // The design value times the scaling factor, the fraction dropped.
    static int ScaleDown(int Value);

private:
    cImageWidget* mBackground;
    cTextDisplay* mLine1;
    cTextDisplay* mLine2;
};
