#pragma once

#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePointParent.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPointParent.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QList>
#include <QObject>
#include <QString>

class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
struct sASRPMTask;

// One of the sixteen effect units of the touch screen's FX rack: owns the
// unit's two inputs and two outputs in the patch model and knows whether its
// FX send and FX return run short.
// Not finished: the unit's effect, its library entry and its patch rules
// (stereo sources, dual-mono inserts) come with the effects screens; until
// then every patch of its points stands. The short states are set by whoever
// follows the rack's effect slots.
class cFXUnit : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_INPUTS = 2;

    explicit cFXUnit(UBYTE Unit, QObject* parent = nullptr);
    ~cFXUnit() override;

    UBYTE GetUnitNumber() const { return mUnit; }
    bool IsFXSendShort() const { return mFXSendShort; }
    bool IsFXReturnShort() const { return mFXReturnShort; }

    // Position of the class in the class order; -1 for classes outside it.
    static int GetFXClassTypeIndex(const QString& fxClass);

    // The unit's inputs (33, 2u and 2u + 1) and outputs (28, 2u and 2u + 1),
    // claimed once the point manager exists and released before it goes.
    void ClaimAudioParentage(cAudioSendReceivePointManager* points);
    void ReleaseAudioParentage();
    // Input or output 0 or 1; the manager's null point when not claimed.
    cAudioReceivePoint* GetAudioReceivePoint(UBYTE input) const;
    cAudioSendPoint* GetAudioSendPoint(UBYTE output) const;
    // Unpatches every receive point the unit's outputs feed, taking the unit
    // out of its insert.
    QList<sASRPMTask> CreateUnassignInsertReturnTasks() const override;

    void ReceivePointUpdated() override;
    void SendPointUpdated() override;

public slots:
    void SetFXSendShort(bool Short);
    void SetFXReturnShort(bool Short);

signals:
    void FXSendIsShort(bool Short);
    void FXReturnIsShort(bool Short);
    void ReceivePointUpdated(cFXUnit* FXUnit);
    void SendPointUpdated(cFXUnit* FXUnit);

private:
    UBYTE mUnit;
    cAudioSendReceivePointManager* mPointManager = nullptr;
    bool mFXSendShort = false;
    bool mFXReturnShort = false;
};
