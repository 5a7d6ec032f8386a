#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/Surface/LCDBacklightColours.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>

class cColourChangeListener;
class cNameChangeListener;

// The touch screen's names and colours of the channel strips, with listeners
// per strip key. GUI thread only.
// Not finished: names and colours live here only; mirroring the surface's
// name and colour managers over the object network comes later.
class cUINameColourManager
{
public:
    static constexpr UBYTE LAST_NAMED_DCA = 23;

    QString GetName(sChannelStripKey key) const;
    eLCDBacklightColours GetLCDBacklightColour(sChannelStripKey key) const;
    QColor GetQColor(sChannelStripKey key) const;

    void SetName(sChannelStripKey key, const QString& name);
    void ResetName(sChannelStripKey key);
    void SetColour(sChannelStripKey key, eLCDBacklightColours colour);

    void ListenToNameChanges(cNameChangeListener* listener, sChannelStripKey key);
    void StopListeningToNameChanges(cNameChangeListener* listener, sChannelStripKey key);
    void ListenToColourChanged(cColourChangeListener* listener, sChannelStripKey key);
    void StopListeningToColourChanged(cColourChangeListener* listener, sChannelStripKey key);
    int GetNumberOfListeners(sChannelStripKey key) const;

private:
    static quint32 Key(sChannelStripKey key);
    void TellNameListeners(sChannelStripKey key);

    QHash<quint32, QString> mNames;
    QHash<quint32, eLCDBacklightColours> mColours;
    QHash<quint32, QList<cNameChangeListener*>> mNameListeners;
    QHash<quint32, QList<cColourChangeListener*>> mColourListeners;
};
