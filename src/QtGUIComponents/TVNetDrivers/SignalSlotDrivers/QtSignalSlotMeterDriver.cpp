#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"

#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/NetObjectNaming.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/MeterNet.h"

#include <algorithm>

cQtSignalSlotMeterDriver::cQtSignalSlotMeterDriver(const char* name, GAIN bottom, GAIN top, GAIN attackStep,
                                                   GAIN decayStep, bool startAtZero, eBallisticsSetting ballistics,
                                                   QObject* parent)
    : QObject(parent), cMeterDisplayDriverBase(name, attackStep, decayStep, false, 0),
      mValue(startAtZero ? GAIN(0) : GAIN(0x8001)), mPeak(mValue.load()), mBottom(bottom), mTop(top),
      mNoBallistics(ballistics == NO_BALLISTICS)
{
}

cQtSignalSlotMeterDriver::cQtSignalSlotMeterDriver(QObject* parent, const char* name, GAIN bottom, GAIN top,
                                                   GAIN attackStep, GAIN decayStep, bool startAtZero,
                                                   eBallisticsSetting ballistics)
    : cQtSignalSlotMeterDriver(name, bottom, top, attackStep, decayStep, startAtZero, ballistics, parent)
{
}

cQtSignalSlotMeterDriver::~cQtSignalSlotMeterDriver()
{
    cSyscallLocker lock;
    DestroyAudioObject();
}

void cQtSignalSlotMeterDriver::setNetObjectName(const QString& name)
{
    if (NameNetObject(mAudioObject, name,
                      [this](const char* encoded)
                      { return new cMeterNet(encoded, this, GetAttackStep(), GetDecayStep(), false, 0); }))
    {
        emit netObjectNameChanged();
    }
}

QString cQtSignalSlotMeterDriver::GetNetObjectName() const
{
    return NetObjectName(mAudioObject);
}

float cQtSignalSlotMeterDriver::Fraction(GAIN level) const
{
    const int span = int(mTop) - int(mBottom);
    if (span <= 0)
    {
        return 0.0f;
    }
    const int clamped = std::clamp<int>(level, mBottom, mTop);
    return float(clamped - mBottom) / float(span);
}

void cQtSignalSlotMeterDriver::setBottomOfMeter(GAIN bottom)
{
    if (bottom != mBottom)
    {
        mBottom = bottom;
        emit BottomOfMeterChanged(bottom);
    }
}

void cQtSignalSlotMeterDriver::setTopOfMeter(GAIN top)
{
    if (top != mTop)
    {
        mTop = top;
        emit TopOfMeterChanged(top);
    }
}

void cQtSignalSlotMeterDriver::setAttackStep(GAIN step)
{
    if (step == mAttackStep)
    {
        return;
    }
    {
        cSyscallLocker lock;
        mAttackStep = step;
        if (auto* meter = static_cast<cMeterNet*>(mAudioObject))
        {
            meter->SetAttackStep(step);
        }
    }
    emit attackStepChanged();
}

void cQtSignalSlotMeterDriver::setDecayStep(GAIN step)
{
    if (step == mDecayStep)
    {
        return;
    }
    {
        cSyscallLocker lock;
        mDecayStep = step;
        if (auto* meter = static_cast<cMeterNet*>(mAudioObject))
        {
            meter->SetDecayStep(step);
        }
    }
    emit decayStepChanged();
}

void cQtSignalSlotMeterDriver::setNoBallistics(bool noBallistics)
{
    if (noBallistics != mNoBallistics)
    {
        mNoBallistics = noBallistics;
        emit noBallisticsChanged(noBallistics);
    }
}

void cQtSignalSlotMeterDriver::resetMeterBallistics()
{
    cSyscallLocker lock;
    if (auto* meter = static_cast<cMeterNet*>(mAudioObject))
    {
        meter->RestartBallistics();
    }
}

void cQtSignalSlotMeterDriver::Link(const char* name, UWORD parameter, UBYTE remove)
{
    if (mAudioObject)
    {
        QueueLinkCommand(name, parameter, mAudioObject->GetName(),
                         mNoBallistics ? M_METER_VALUE_NO_BALLISTICS : M_METER_VALUE_LOG, remove, false, false);
    }
}

void cQtSignalSlotMeterDriver::NewMeterValueLog(SWORD value, SWORD peak)
{
    const bool valueChanged = mValue.exchange(value) != value;
    if (valueChanged)
    {
        emit GainValueChanged(value);
        emit FloatValueChanged(Fraction(value));
        emit ValueChanged();
    }
    const GAIN newPeak = std::max(peak, value);
    const bool peakChanged = mPeak.exchange(newPeak) != newPeak;
    if (peakChanged)
    {
        emit PeakChanged();
    }
    if (valueChanged || peakChanged)
    {
        emit MeterValuesChanged1();
        emit MeterValuesChanged(value, newPeak);
    }
}

void cQtSignalSlotMeterDriver::AttackStepSet(SWORD step)
{
    cMeterDisplayDriverBase::AttackStepSet(step);
    emit attackStepChanged();
}

void cQtSignalSlotMeterDriver::DecayStepSet(SWORD step)
{
    cMeterDisplayDriverBase::DecayStepSet(step);
    emit decayStepChanged();
}
