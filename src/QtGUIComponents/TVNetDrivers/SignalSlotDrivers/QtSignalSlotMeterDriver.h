#pragma once

#include "TVNet/Core/MeterDisplayDriverBase.h"

#include <QObject>
#include <atomic>

// A meter that QML owns: the levels its meter object computes reach QML as
// fractions of the meter's span and as raw gains (1/256 dB).
class cQtSignalSlotMeterDriver : public QObject, public cMeterDisplayDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ GetNetObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(float value READ GetFloatValue NOTIFY ValueChanged)
    Q_PROPERTY(float peak READ GetFloatPeak NOTIFY PeakChanged)
    // QML has no 16-bit numbers: the gains reach it as ints.
    Q_PROPERTY(int gainValue READ GetGainValue NOTIFY GainValueChanged)
    Q_PROPERTY(int gainPeak READ GetGainPeak NOTIFY PeakChanged)
    Q_PROPERTY(int bottomOfMeter READ GetBottomOfMeter WRITE SetBottomOfMeterFromQml NOTIFY BottomOfMeterChanged)
    Q_PROPERTY(int topOfMeter READ GetTopOfMeter WRITE SetTopOfMeterFromQml NOTIFY TopOfMeterChanged)
    Q_PROPERTY(int attackStep READ GetAttackStep WRITE SetAttackStepFromQml NOTIFY attackStepChanged)
    Q_PROPERTY(int decayStep READ GetDecayStep WRITE SetDecayStepFromQml NOTIFY decayStepChanged)
    Q_PROPERTY(bool noBallistics READ GetNoBallistics WRITE setNoBallistics NOTIFY noBallisticsChanged)

public:
    static constexpr GAIN FLOOR = GAIN(-0x7FFF);
    static constexpr GAIN DEFAULT_BOTTOM = GAIN(-60 * 256);
    static constexpr GAIN DEFAULT_DECAY = GAIN(-3 * 256);

    enum eBallisticsSetting : UBYTE
    {
        WITH_BALLISTICS = 0,
        NO_BALLISTICS = 1,
    };

    explicit cQtSignalSlotMeterDriver(const char* name = nullptr, GAIN bottom = DEFAULT_BOTTOM, GAIN top = 0,
                                      GAIN attackStep = 0x7FFF, GAIN decayStep = DEFAULT_DECAY,
                                      bool startAtZero = false, eBallisticsSetting ballistics = WITH_BALLISTICS,
                                      QObject* parent = nullptr);
    cQtSignalSlotMeterDriver(QObject* parent, const char* name, GAIN bottom, GAIN top, GAIN attackStep, GAIN decayStep,
                             bool startAtZero = false, eBallisticsSetting ballistics = WITH_BALLISTICS);
    ~cQtSignalSlotMeterDriver() override;

    void setNetObjectName(const QString& name);
    QString GetNetObjectName() const;
    float GetFloatValue() const { return Fraction(mValue.load()); }
    float GetFloatPeak() const { return Fraction(mPeak.load()); }
    GAIN GetGainValue() const { return mValue.load(); }
    GAIN GetGainPeak() const { return mPeak.load(); }
    GAIN GetBottomOfMeter() const { return mBottom; }
    GAIN GetTopOfMeter() const { return mTop; }
    bool GetNoBallistics() const { return mNoBallistics; }

    void setBottomOfMeter(GAIN bottom);
    void setTopOfMeter(GAIN top);
    void setAttackStep(GAIN step);
    void setDecayStep(GAIN step);
    void setNoBallistics(bool noBallistics);
    Q_INVOKABLE void resetMeterBallistics();
    Q_INVOKABLE float getFloatForUWORD(UWORD value) const { return Fraction(GAIN(value)); }

    // Feeds the meter from another object's parameter; the meter object takes
    // it on its ballistic input, or on its direct one without ballistics.
    void Link(const char* name, UWORD parameter, UBYTE remove);

    void NewMeterValueLog(SWORD value, SWORD peak) override;
    void AttackStepSet(SWORD step) override;
    void DecayStepSet(SWORD step) override;

signals:
    void netObjectNameChanged();
    void MeterValuesChanged(GAIN value, GAIN peak);
    void MeterValuesChanged1();
    void GainValueChanged(GAIN value);
    void FloatValueChanged(float fraction);
    void ValueChanged();
    void PeakChanged();
    void BottomOfMeterChanged(GAIN bottom);
    void TopOfMeterChanged(GAIN top);
    void attackStepChanged();
    void decayStepChanged();
    void noBallisticsChanged(bool noBallistics);

private:
    static GAIN ClampedGain(int value) { return GAIN(qBound(-0x8000, value, 0x7FFF)); }
    void SetBottomOfMeterFromQml(int bottom) { setBottomOfMeter(ClampedGain(bottom)); }
    void SetTopOfMeterFromQml(int top) { setTopOfMeter(ClampedGain(top)); }
    void SetAttackStepFromQml(int step) { setAttackStep(ClampedGain(step)); }
    void SetDecayStepFromQml(int step) { setDecayStep(ClampedGain(step)); }

    // The level's place between bottom and top, 0.0 to 1.0.
    float Fraction(GAIN level) const;

    std::atomic<GAIN> mValue;
    std::atomic<GAIN> mPeak;
    GAIN mBottom;
    GAIN mTop;
    bool mNoBallistics;
};
