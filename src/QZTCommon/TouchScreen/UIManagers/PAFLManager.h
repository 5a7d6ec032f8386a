#pragma once

#include "QZTCommon/MixerConfigurationSettings.h"

#include <QList>
#include <QObject>

class cAudioSendReceivePointManager;
class cPAFLObject;

// The twenty PAFL bus sides as patch point owners, whatever the configuration;
// IsValid tells which buses exist. GUI thread.
class cPAFLManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_OBJECTS = 20;

    cPAFLManager(cAudioSendReceivePointManager* points, const sMixerConfigurationSettings& mixer);

    // Null for an index outside the list.
    cPAFLObject* GetPAFLObject(UBYTE index) const;
    void NewMixerConfiguration(const sMixerConfigurationSettings& mixer);

private:
    QList<cPAFLObject*> mObjects;
};
