#pragma once

#include "QtGUIComponents/Widgets/MeterSourceLink.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QObject>

#include <atomic>

class cLEDWidgetBase;
class cPeakLEDMeterDriver;

// Lights a peak LED while the left side or, in stereo, either side is above
// a threshold. Each side has its own meter object, linked to a metering source.
class cPeakLEDWrapper : public QObject
{
    Q_OBJECT

public:
    static constexpr GAIN DEFAULT_THRESHOLD = -768;

    // Without a right name the LED is mono only.
    cPeakLEDWrapper(cLEDWidgetBase* Widget, const char* LeftName, const char* RightName);
    ~cPeakLEDWrapper() override;

    // Dispatcher thread, from the side drivers.
    virtual void NewMeterValueLog(GAIN Value, bool Left);
    virtual void DisplayStateToggled(bool) {}

    void SetStereo(bool Stereo);
    bool IsStereo() const { return mStereo.load(); }
    void ResetMeterBallistics();
    void SetPeakThreshold(GAIN Threshold) { mThreshold.store(Threshold); }

    void LinkLeftHandSide(const char* SourceName, UWORD SourceParameter, UBYTE Remove, bool NoBallistics);
    void UnlinkLeftHandSide();
    QString GetLeftObjectName() const;
    void LinkRightHandSide(const char* SourceName, UWORD SourceParameter, UBYTE Remove, bool NoBallistics);
    void UnlinkRightHandSide();
    QString GetRightObjectName() const;

    void SetAttackAndDecayStep(SWORD AttackStep, SWORD DecayStep);
    void SetAttackStep(SWORD AttackStep);
    void SetDecayStep(SWORD DecayStep);

private slots:
    void LEDWidgetAboutToBeDeleted();

private:
    static QString ObjectName(const cPeakLEDMeterDriver* Driver);
    void LinkSide(cPeakLEDMeterDriver* Driver, sMeterSourceLink& Link, const char* SourceName, UWORD SourceParameter,
                  UBYTE Remove, bool NoBallistics);
    void UnlinkSide(cPeakLEDMeterDriver* Driver, sMeterSourceLink& Link);
    void DeleteDrivers();

    cPeakLEDMeterDriver* mLeft = nullptr;
    cPeakLEDMeterDriver* mRight = nullptr;
    std::atomic<bool> mStereo{false};
    GAIN mLastLeft = -32767;
    std::atomic<GAIN> mThreshold{DEFAULT_THRESHOLD};
    cLEDWidgetBase* mWidget;
    sMeterSourceLink mLeftLink;
    sMeterSourceLink mRightLink;
};
