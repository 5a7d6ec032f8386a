#pragma once

#include "QtGUIComponents/Widgets/MeterSourceLink.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QObject>

class cMeterWidgetBase;
class cMeterWidgetDisplayDriver;

// What a form creates for a meter widget: its driver and meter object, and
// the one link from a metering source. The driver goes, under the dispatcher
// lock, as soon as the widget announces its deletion.
class cMeterWidgetDriverWrapper : public QObject
{
    Q_OBJECT

public:
    cMeterWidgetDriverWrapper(cMeterWidgetBase* Widget, const char* Name, SWORD AttackStep, SWORD DecayStep,
                              bool PeakHold, UBYTE HoldCount);
    ~cMeterWidgetDriverWrapper() override;

    void Link(const char* SourceName, UWORD SourceParameter, UBYTE Remove);
    void Unlink();
    const char* GetObjectName() const;

    void SetAttackAndDecayStep(SWORD AttackStep, SWORD DecayStep);
    void SetAttackStep(SWORD AttackStep);
    void SetDecayStep(SWORD DecayStep);
    void ResetMeterBallistics();
    SWORD GetAttackStep() const;
    SWORD GetDecayStep() const;

private slots:
    void MeterWidgetAboutToBeDeleted();

private:
    void DeleteDriver();

    cMeterWidgetDisplayDriver* mDriver = nullptr;
    cMeterWidgetBase* mWidget;
    sMeterSourceLink mLink;
};
