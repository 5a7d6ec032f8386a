#pragma once

#include "QtGUIComponents/Widgets/SwitchImageFactoryInterface.h"

class QImage;

// The painter of the program's switch image sets: the up images are painted
// for the style, the down and disabled images derived from them.
class cProjectSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    // 2 for most styles, 3 for the EQ type switches; an unknown style is
    // traced and gets 1.
    UBYTE GetDefaultNumberOfSwitchStates(QString Style) const override;
    // A new set, never null; the caller owns it.
    cSwitchImages* GetSwitchImages(QSize Size, QString Style) override;

    // Sets painted so far, for the benchmark and tests.
    int GetPaintCount() const { return mPaintCount; }

private:
    static QImage PaintUpImage(QSize Size, const QString& Style, int State, int NumberOfStates);

    int mPaintCount = 0;
};
