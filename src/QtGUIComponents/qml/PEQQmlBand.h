#pragma once

#include "QtGUIComponents/qml/PEQQmlBandBase.h"

// A parametric band: bell, shelves, or a 12 dB/octave low-pass or high-pass.
class cPEQQmlBand : public cPEQQmlBandBase
{
    Q_OBJECT
    Q_PROPERTY(eType type READ GetTypeValue WRITE SetTypeValue)

public:
    enum eType
    {
        BELL = 0,
        LFSHELF = 1,
        HFSHELF = 2,
        LPASS = 3,
        HPASS = 4
    };
    Q_ENUM(eType)

    explicit cPEQQmlBand(QObject* parent = nullptr) : cPEQQmlBandBase(parent) {}

    // From QML the type is only stored; the EQ's type arrives through SetType.
    eType GetTypeValue() const { return eType(mType); }
    void SetTypeValue(eType type) { mType = type; }
    // The quality factor of a width code; an index past the table traces and
    // takes the narrowest.
    static double QualityOfWidth(UWORD width);

public slots:
    void setDragPos(int XPos, int YPos) override;
    void setPinchDelta(double pinchDelta) override;
    void UpdateSPlaneCalculation() override;
    void SetType(UBYTE type) override;
    int type() const override { return mType; }
};
