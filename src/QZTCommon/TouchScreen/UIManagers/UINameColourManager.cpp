#include "QZTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/TouchScreen/UIManagers/ColourChangeListener.h"
#include "QZTCommon/TouchScreen/UIManagers/NameChangeListener.h"

quint32 cUINameColourManager::Key(sChannelStripKey key)
{
    return (quint32(key.mChannelStripType) << 8) | key.mChannelStripTypeNumber;
}

QString cUINameColourManager::GetName(sChannelStripKey key) const
{
    return mNames.value(Key(key));
}

eLCDBacklightColours cUINameColourManager::GetLCDBacklightColour(sChannelStripKey key) const
{
    return mColours.value(Key(key), LCD_BACKLIGHT_NO_COLOUR);
}

QColor cUINameColourManager::GetQColor(sChannelStripKey key) const
{
    const eLCDBacklightColours colour = GetLCDBacklightColour(key);
    return CHANNEL_COLOURS[colour >= 0 && colour < NUMBER_OF_CHANNEL_COLOURS ? colour : LCD_BACKLIGHT_NO_COLOUR];
}

void cUINameColourManager::SetName(sChannelStripKey key, const QString& name)
{
    if (mNames.value(Key(key)) == name && mNames.contains(Key(key)))
    {
        return;
    }
    mNames.insert(Key(key), name);
    TellNameListeners(key);
}

void cUINameColourManager::ResetName(sChannelStripKey key)
{
    if (mNames.remove(Key(key)) > 0)
    {
        TellNameListeners(key);
    }
}

void cUINameColourManager::SetColour(sChannelStripKey key, eLCDBacklightColours colour)
{
    if (GetLCDBacklightColour(key) == colour)
    {
        return;
    }
    mColours.insert(Key(key), colour);
    // A copy: a listener may stop listening from its callback.
    const QList<cColourChangeListener*> listeners = mColourListeners.value(Key(key));
    for (cColourChangeListener* listener : listeners)
    {
        listener->ColourChanged(key, colour);
    }
}

void cUINameColourManager::TellNameListeners(sChannelStripKey key)
{
    const QString name = GetName(key);
    const QList<cNameChangeListener*> listeners = mNameListeners.value(Key(key));
    for (cNameChangeListener* listener : listeners)
    {
        listener->NameChanged(key, name);
    }
}

void cUINameColourManager::ListenToNameChanges(cNameChangeListener* listener, sChannelStripKey key)
{
    // Mute groups have fixed names.
    if (key.mChannelStripType == DCA_CHANNEL && key.mChannelStripTypeNumber > LAST_NAMED_DCA)
    {
        return;
    }
    QList<cNameChangeListener*>& listeners = mNameListeners[Key(key)];
    if (!listeners.contains(listener))
    {
        listeners.append(listener);
    }
}

void cUINameColourManager::StopListeningToNameChanges(cNameChangeListener* listener, sChannelStripKey key)
{
    mNameListeners[Key(key)].removeAll(listener);
}

void cUINameColourManager::ListenToColourChanged(cColourChangeListener* listener, sChannelStripKey key)
{
    QList<cColourChangeListener*>& listeners = mColourListeners[Key(key)];
    if (!listeners.contains(listener))
    {
        listeners.append(listener);
    }
}

void cUINameColourManager::StopListeningToColourChanged(cColourChangeListener* listener, sChannelStripKey key)
{
    mColourListeners[Key(key)].removeAll(listener);
}

int cUINameColourManager::GetNumberOfListeners(sChannelStripKey key) const
{
    return mNameListeners.value(Key(key)).size() + mColourListeners.value(Key(key)).size();
}
