#pragma once

#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePointParent.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPointParent.h"

#include <QColor>
#include <QObject>
#include <QString>

class cAudioReceivePoint;
class cAudioSendPoint;
class cAudioSendReceivePointManager;
struct sASRPMTask;

// One side of a PAFL bus as a patch point owner: side n is bus n / 2, left
// when n is even. Sides 0 to 15 have an external input; every side has an
// output. GUI thread.
class cPAFLObject : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ GetName CONSTANT)
    Q_PROPERTY(QString ShortName READ GetShortName CONSTANT)
    Q_PROPERTY(bool Stereo READ IsStereo CONSTANT)
    Q_PROPERTY(bool LeftHandSide READ IsLeftHandSide CONSTANT)
    Q_PROPERTY(QColor Colour READ GetColour CONSTANT)
    Q_PROPERTY(bool IsValid READ IsValid NOTIFY IsValidChanged)
    Q_PROPERTY(bool HasExtInputAssigned READ HasExtInputAssigned NOTIFY HasExtInputAssignedChanged)
    Q_PROPERTY(bool IsAssignedToOutput READ IsAssignedToOutput NOTIFY IsAssignedToOutputChanged)

public:
    static constexpr UBYTE NUMBER_WITH_EXTERNAL_INPUT = 16;

    cPAFLObject(QObject* parent, UBYTE number, cAudioSendReceivePointManager* points,
                const sMixerConfigurationSettings& mixer);
    ~cPAFLObject() override;

    UBYTE GetNumber() const { return mNumber; }
    const QString& GetName() const { return mName; }
    const QString& GetShortName() const { return mShortName; }
    bool IsStereo() const { return true; }
    bool IsLeftHandSide() const { return mNumber % 2 == 0; }
    const QColor& GetColour() const { return mColour; }
    bool IsValid() const { return mValid; }

    // Whether the bus exists in the mixer configuration; told even when it
    // did not change.
    void AssignIsValid(const sMixerConfigurationSettings& mixer);

    cAudioSendPoint* GetExtInputSendPoint() const;
    bool HasExtInputAssigned() const;
    QList<cAudioReceivePoint*> GetOutputReceivePoints() const;
    bool IsAssignedToOutput() const;

    void ReceivePointUpdated() override;
    void SendPointUpdated() override;
    void ValidateReceivePointChanges() override;
    void ValidateSendPointChanges() override;

signals:
    void IsValidChanged(bool Valid);
    void HasExtInputAssignedChanged(bool Assigned);
    void IsAssignedToOutputChanged(bool Assigned);
    void ReceivePointUpdated(cPAFLObject* Object);
    void SendPointUpdated(cPAFLObject* Object);

private:
    QList<sASRPMTask> PAFLInputValidation() const;
    QList<sASRPMTask> PAFLOutputValidation() const;

    const UBYTE mNumber;
    cAudioSendReceivePointManager* const mPointManager;
    QString mName;
    QString mShortName;
    QColor mColour;
    bool mValid = false;
};
