#pragma once

#include "QtGUIComponents/qml/PEQQmlBandBase.h"

// A channel high-pass filter: type 0 is 12, 1 is 18 and 2 is 24 dB/octave
// Butterworth, 3 is 18 dB/octave Bessel; any other type draws as 0.
class cHPFQmlBand : public cPEQQmlBandBase
{
    Q_OBJECT

public:
    explicit cHPFQmlBand(QObject* parent = nullptr) : cPEQQmlBandBase(parent) {}

public slots:
    void UpdateSPlaneCalculation() override;
    void SetType(UBYTE type) override;
    int type() const override { return mType; }
};
