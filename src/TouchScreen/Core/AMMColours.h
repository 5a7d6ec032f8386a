#pragma once

#include <QColor>
#include <QMetaType>

// The colours of the automatic mic mixer's four groups. A value type that QML reads.
class cAMMColours
{
    Q_GADGET
    Q_PROPERTY(QColor amm1 READ GetAmm1 CONSTANT)
    Q_PROPERTY(QColor amm2 READ GetAmm2 CONSTANT)
    Q_PROPERTY(QColor amm3 READ GetAmm3 CONSTANT)
    Q_PROPERTY(QColor amm4 READ GetAmm4 CONSTANT)

public:
    cAMMColours() = default;
    cAMMColours(const QColor& amm1, const QColor& amm2, const QColor& amm3, const QColor& amm4)
        : mAmm1(amm1), mAmm2(amm2), mAmm3(amm3), mAmm4(amm4)
    {
    }

    QColor GetAmm1() const { return mAmm1; }
    QColor GetAmm2() const { return mAmm2; }
    QColor GetAmm3() const { return mAmm3; }
    QColor GetAmm4() const { return mAmm4; }

private:
    QColor mAmm1;
    QColor mAmm2;
    QColor mAmm3;
    QColor mAmm4;
};

Q_DECLARE_METATYPE(cAMMColours)
