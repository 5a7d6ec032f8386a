#pragma once

#include "QZTCommon/ChannelStripKey.h"

#include <QObject>

// What one custom rotary of the surface does: a mode (2 sends the strip's
// channel to the rotary), the strip and a further value used by other modes.
struct sCustomRotaryDefinition
{
    static constexpr ULONG MODE_UNUSED = 0;
    static constexpr ULONG MODE_CHANNEL_SEND = 2;

    ULONG mMode = MODE_UNUSED;
    sChannelStripKey mChannelStripKey;
    ULONG mValue = 0;
};

// The touch screen's custom rotary definitions, rotaries 0 to 4. GUI thread only.
// Not finished: the definitions live here only; mirroring the surface's
// custom rotary settings over the object network comes later.
class cUICustomRotaryManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_CUSTOM_ROTARIES = 5;

    explicit cUICustomRotaryManager(QObject* parent = nullptr);

    // Another id is traced and gives an unused definition.
    sCustomRotaryDefinition GetCustomRotarySetting(int Id) const;
    // Another id is traced and dropped.
    void SetCustomRotarySetting(int Id, const sCustomRotaryDefinition& Definition);

signals:
    void CustomRotarySettingChanged(int Id);

private:
    static bool IsId(int Id) { return Id >= 0 && Id < NUMBER_OF_CUSTOM_ROTARIES; }

    sCustomRotaryDefinition mDefinitions[NUMBER_OF_CUSTOM_ROTARIES];
};
