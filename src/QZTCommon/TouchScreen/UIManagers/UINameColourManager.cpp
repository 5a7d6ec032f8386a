#include "QZTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "QZTCommon/ChannelTypeNames.h"
#include "QZTCommon/Discovery.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/TouchScreen/UIManagers/ColourChangeListener.h"
#include "QZTCommon/TouchScreen/UIManagers/NameChangeListener.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstdio>

namespace
{
// One engine name and colour manager's share of the manager's parameters.
struct sNameColourStripType
{
    eChannelStripType mType;
    UBYTE mEntries;
    bool mOnSurface;
    const char* mEngineObject;
    // Parameters of entry 0: the engine's name and colour, the manager's name and colour.
    UWORD mEngineName;
    UWORD mEngineColour;
    UWORD mName;
    UWORD mColour;
};

// In ascending strip type order, the order the links are queued in.
const sNameColourStripType NAME_COLOUR_STRIP_TYPES[] = {
    {INPUT_CHANNEL, 128, false, "Input Channel Name Colour Manager", 0x1000, 0x1080, 0x1000, 0x1080},
    {MONO_GROUP_CHANNEL, 64, false, "Mono Group Channel Name Colour Manager", 0x1000, 0x1040, 0x1100, 0x1140},
    {STEREO_GROUP_CHANNEL, 32, false, "Stereo Group Channel Name Colour Manager", 0x1000, 0x1020, 0x1180, 0x11A0},
    {MONO_AUX_CHANNEL, 64, false, "Mono Aux Channel Name Colour Manager", 0x1000, 0x1040, 0x11C0, 0x1200},
    {STEREO_AUX_CHANNEL, 32, false, "Stereo Aux Channel Name Colour Manager", 0x1000, 0x1020, 0x1240, 0x1260},
    {MONO_FX_SEND_CHANNEL, 16, false, "Mono FX Send Channel Name Colour Manager", 0x1000, 0x1010, 0x1280, 0x1290},
    {STEREO_FX_SEND_CHANNEL, 16, false, "Stereo FX Send Channel Name Colour Manager", 0x1000, 0x1010, 0x12A0, 0x12B0},
    {MAIN_CHANNEL, 6, false, "Main Channel Name Colour Manager", 0x1000, 0x1006, 0x12C0, 0x12C6},
    {MONO_MATRIX_CHANNEL, 64, false, "Mono Matrix Channel Name Colour Manager", 0x1000, 0x1040, 0x12CC, 0x130C},
    {STEREO_MATRIX_CHANNEL, 32, false, "Stereo Matrix Channel Name Colour Manager", 0x1000, 0x1020, 0x134C, 0x136C},
    {FX_RETURN_CHANNEL, 16, false, "FX Return Channel Name Colour Manager", 0x1000, 0x1010, 0x138C, 0x139C},
    {DCA_CHANNEL, 24, false, "DCA Channel Name Colour Manager", 0x1000, 0x1018, 0x13AC, 0x13C4},
    {MONO_WEDGE_CHANNEL, 1, false, "Monitor Channel Name Colour Manager", 0x1000, 0x1002, 0x13DC, 0x13DE},
    {STEREO_IEM_CHANNEL, 1, false, "Monitor Channel Name Colour Manager", 0x1001, 0x1003, 0x13DD, 0x13DF},
    {MIDI_CHANNEL, 32, true, "MIDI Strip Name Colour Manager", 0x1000, 0x1020, 0x13E0, 0x1400},
};

const QString NO_NAME = QStringLiteral("NoName");

// The table row of a strip type; -1 for one that is not mirrored.
int StripTypeRow(eChannelStripType type)
{
    const auto* begin = std::begin(NAME_COLOUR_STRIP_TYPES);
    const auto* end = std::end(NAME_COLOUR_STRIP_TYPES);
    const auto* found =
        std::find_if(begin, end, [type](const sNameColourStripType& entry) { return entry.mType == type; });
    return found != end ? int(found - begin) : -1;
}

bool IsMirrored(sChannelStripKey key)
{
    const int row = StripTypeRow(key.mChannelStripType);
    return row >= 0 && key.mChannelStripTypeNumber < NAME_COLOUR_STRIP_TYPES[row].mEntries;
}

bool IsMonitor(eChannelStripType type)
{
    return type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL;
}

bool IsStereoInputPair(int pair)
{
    const cReridOdoDiscoveryObject* rack = cDiscovery::CurrentRackObject();
    return rack != nullptr && rack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(pair);
}

// The right-hand input of a stereo pair shows the left-hand one.
sChannelStripKey ShownKey(sChannelStripKey key)
{
    const UBYTE number = key.mChannelStripTypeNumber;
    if (key.mChannelStripType == INPUT_CHANNEL && number % 2 == 1 && IsStereoInputPair(number / 2))
    {
        return sChannelStripKey(INPUT_CHANNEL, UBYTE(number - 1));
    }
    return key;
}

bool IsStripColour(SLONG colour)
{
    return colour >= LCD_BACKLIGHT_NO_COLOUR && colour <= LCD_BACKLIGHT_WHITE;
}

template <typename tValues> auto& Entry(tValues& values, sChannelStripKey key)
{
    return values.mValues[StripTypeRow(key.mChannelStripType)][key.mChannelStripTypeNumber];
}

template <typename tValues> auto& EntryListeners(tValues& values, sChannelStripKey key)
{
    return values.mListeners[StripTypeRow(key.mChannelStripType)][key.mChannelStripTypeNumber];
}

bool Accepts(const sUINCMNameTask& task)
{
    return IsMirrored(task.mKey) && !IsMonitor(task.mKey.mChannelStripType);
}

bool Accepts(const sUINCMColourTask& task)
{
    if (!IsStripColour(task.mColour))
    {
        TRACE_ERROR("Colour %d is no strip colour", int(task.mColour));
        return false;
    }
    return IsMirrored(task.mKey);
}

const QString& TaskValue(const sUINCMNameTask& task)
{
    return task.mName;
}

eLCDBacklightColours TaskValue(const sUINCMColourTask& task)
{
    return task.mColour;
}

void Tell(const sNameChangeEvent& event)
{
    event.mListener->NameChanged(event.mKey, event.mName);
}

void Tell(const sColourChangeEvent& event)
{
    event.mListener->ColourChanged(event.mKey, event.mColour);
}

template <typename tEvent> void Deliver(const QVector<tEvent>& events)
{
    for (const tEvent& event : events)
    {
        Tell(event);
    }
}

// The engine keeps the bytes it gets, so the name is cut where a whole
// character ends, never inside one.
QByteArray WireName(const QString& name)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    QByteArray bytes;
    for (int end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary())
    {
        const QByteArray longer = name.left(end).toLocal8Bit();
        if (longer.size() > cUINameColourManager::NAME_LENGTH)
        {
            break;
        }
        bytes = longer;
    }
    return bytes;
}
} // namespace

sUINCMNameTask::sUINCMNameTask(sChannelStripKey key) : mKey(key)
{
    const eChannelStripType type = key.mChannelStripType;
    const bool numbered = (type >= INPUT_CHANNEL && type <= MAIN_CHANNEL) ||
                          (type >= MONO_MATRIX_CHANNEL && type <= DCA_CHANNEL) || type == MIDI_CHANNEL;
    mName = numbered ? QString::number(key.mChannelStripTypeNumber + 1) : NO_NAME;
}

sUINCMColourTask::sUINCMColourTask(sChannelStripKey key)
    : mKey(key), mColour(cChannelTypeNames::DefaultColour(key.mChannelStripType))
{
}

template <typename tValueType, typename tListenerType, typename tEventType>
cUINameColourManager::sStripValues<tValueType, tListenerType, tEventType>::sStripValues(const tValue& initial,
                                                                                        const char* what)
    : mWhat(what)
{
    for (const sNameColourStripType& type : NAME_COLOUR_STRIP_TYPES)
    {
        mValues.append(QVector<tValue>(type.mEntries, initial));
        mListeners.append(QVector<QList<tListener*>>(type.mEntries));
    }
}

cUINameColourManager::cUINameColourManager(const char* name)
    : QObject(nullptr), cNetObject(name, NUMBER_OF_PARAMETERS, true, false), mNames(NO_NAME, "name"),
      mColours(LCD_BACKLIGHT_NO_COLOUR, "colour")
{
}

cUINameColourManager::~cUINameColourManager()
{
    Unregister();
}

void cUINameColourManager::CreateStaticAssignments(const QByteArray& rackPrefix, const QByteArray& surfacePrefix)
{
    mUnitLinks.MoveTo(rackPrefix, surfacePrefix);
}

void cUINameColourManager::LinkEngineObjects(const QByteArray& rackPrefix, const QByteArray& surfacePrefix,
                                             bool remove)
{
    if (gSystemBuilder == nullptr)
    {
        return;
    }
    sParameterLinkingCommand command;
    command.mSync = !remove;
    command.mRemove = remove;
    std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", cNetObject::GetName());
    for (const sNameColourStripType& type : NAME_COLOUR_STRIP_TYPES)
    {
        const QByteArray& prefix = type.mOnSurface ? surfacePrefix : rackPrefix;
        std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s%s", prefix.constData(), type.mEngineObject);
        for (int entry = 0; entry < type.mEntries; ++entry)
        {
            // The monitors' names are the engine's alone.
            command.mSourceParam = UWORD(type.mEngineName + entry);
            command.mDestParam = UWORD(type.mName + entry);
            gSystemBuilder->AddLinkCommandToList(command, !IsMonitor(type.mType));
            command.mSourceParam = UWORD(type.mEngineColour + entry);
            command.mDestParam = UWORD(type.mColour + entry);
            gSystemBuilder->AddLinkCommandToList(command, true);
        }
    }
}

QString cUINameColourManager::GetName(sChannelStripKey key) const
{
    if (key.mChannelStripType == NO_CHANNEL)
    {
        return QStringLiteral("Unused");
    }
    if (!IsMirrored(key))
    {
        TRACE_ERROR("Unhandled channel strip type, %d, %d", int(key.mChannelStripType),
                    int(key.mChannelStripTypeNumber));
        return NO_NAME;
    }
    return Lookup(mNames, key);
}

eLCDBacklightColours cUINameColourManager::GetLCDBacklightColour(sChannelStripKey key) const
{
    if (key.mChannelStripType == NO_CHANNEL)
    {
        return LCD_BACKLIGHT_NO_COLOUR;
    }
    if (!IsMirrored(key))
    {
        TRACE_ERROR("Unhandeled channel strip type, %d, %d", int(key.mChannelStripType),
                    int(key.mChannelStripTypeNumber));
        return LCD_BACKLIGHT_NO_COLOUR;
    }
    return Lookup(mColours, key);
}

QColor cUINameColourManager::GetQColor(sChannelStripKey key) const
{
    // Only strip colours are ever stored.
    return CHANNEL_COLOURS[GetLCDBacklightColour(key)];
}

QVector<QString> cUINameColourManager::GetNames(eChannelStripType type) const
{
    return Table(mNames, type);
}

QVector<eLCDBacklightColours> cUINameColourManager::GetColours(eChannelStripType type) const
{
    return Table(mColours, type);
}

template <typename tValues>
typename tValues::tValue cUINameColourManager::Lookup(const tValues& values, sChannelStripKey key)
{
    QMutexLocker lock(&values.mDataMutex);
    return Entry(values, ShownKey(key));
}

template <typename tValues>
QVector<typename tValues::tValue> cUINameColourManager::Table(const tValues& values, eChannelStripType type)
{
    const int row = StripTypeRow(type);
    if (row < 0)
    {
        return {};
    }
    QMutexLocker lock(&values.mDataMutex);
    return values.mValues[row];
}

void cUINameColourManager::ListenToNameChanges(cNameChangeListener* listener, sChannelStripKey key)
{
    Listen(mNames, listener, key, true);
}

void cUINameColourManager::StopListeningToNameChanges(cNameChangeListener* listener, sChannelStripKey key)
{
    Listen(mNames, listener, key, false);
}

void cUINameColourManager::ListenToColourChanged(cColourChangeListener* listener, sChannelStripKey key)
{
    Listen(mColours, listener, key, true);
}

void cUINameColourManager::StopListeningToColourChanged(cColourChangeListener* listener, sChannelStripKey key)
{
    Listen(mColours, listener, key, false);
}

QList<cNameChangeListener*> cUINameColourManager::GetNameListeners(sChannelStripKey key) const
{
    return Listeners(mNames, key);
}

QList<cColourChangeListener*> cUINameColourManager::GetColourListeners(sChannelStripKey key) const
{
    return Listeners(mColours, key);
}

template <typename tValues>
void cUINameColourManager::Listen(tValues& values, typename tValues::tListener* listener, sChannelStripKey key,
                                  bool listen)
{
    if (key.mChannelStripType == DCA_CHANNEL && key.mChannelStripTypeNumber > LAST_NAMED_DCA)
    {
        TRACE_ERROR(listen ? "Cannot Listen to %s changes for Mute Groups"
                           : "Cannot stop listening to %s changes for Mute Groups",
                    values.mWhat);
        return;
    }
    if (listener == nullptr || !IsMirrored(key))
    {
        return;
    }
    QMutexLocker lock(&values.mListenerMutex);
    auto& listeners = EntryListeners(values, key);
    if (!listen)
    {
        listeners.removeOne(listener);
    }
    else if (!listeners.contains(listener))
    {
        listeners.append(listener);
    }
}

template <typename tValues>
QList<typename tValues::tListener*> cUINameColourManager::Listeners(const tValues& values, sChannelStripKey key)
{
    if (!IsMirrored(key))
    {
        return {};
    }
    QMutexLocker lock(&values.mListenerMutex);
    return EntryListeners(values, key);
}

void cUINameColourManager::PerformNameTasks(const QList<sUINCMNameTask>& tasks)
{
    PerformTasks(mNames, tasks);
}

void cUINameColourManager::PerformColourTasks(const QList<sUINCMColourTask>& tasks)
{
    PerformTasks(mColours, tasks);
}

template <typename tValues, typename tTask>
void cUINameColourManager::PerformTasks(tValues& values, const QList<tTask>& tasks)
{
    QVector<typename tValues::tEvent> events;
    {
        QMutexLocker lock(&values.mDataMutex);
        values.mTrackedForUI = true;
        values.mTrackedForNetwork = true;
        for (const tTask& task : tasks)
        {
            if (Accepts(task) && Entry(values, task.mKey) != TaskValue(task))
            {
                Entry(values, task.mKey) = TaskValue(task);
                Changed(values, task.mKey);
            }
        }
        QueueForNetwork(values);
        events = CreateEvents(values);
    }
    Deliver(events);
}

template <typename tValues>
void cUINameColourManager::Receive(tValues& values, sChannelStripKey key, const typename tValues::tValue& value)
{
    QVector<typename tValues::tEvent> events;
    {
        QMutexLocker lock(&values.mDataMutex);
        if (Entry(values, key) == value)
        {
            return;
        }
        values.mTrackedForUI = true;
        Entry(values, key) = value;
        Changed(values, key);
        events = CreateEvents(values);
    }
    Deliver(events);
}

template <typename tValues> void cUINameColourManager::Changed(tValues& values, sChannelStripKey key)
{
    if (values.mTrackedForUI && !values.mChangedForUI.contains(key))
    {
        values.mChangedForUI.append(key);
    }
    if (values.mTrackedForNetwork && !values.mChangedForNetwork.contains(key))
    {
        values.mChangedForNetwork.append(key);
    }
}

template <typename tValues> QVector<typename tValues::tEvent> cUINameColourManager::CreateEvents(tValues& values)
{
    if (!values.mTrackedForUI)
    {
        TRACE_ERROR("Not tracking %s changes", values.mWhat);
    }
    QVector<typename tValues::tEvent> events;
    QMutexLocker lock(&values.mListenerMutex);
    while (!values.mChangedForUI.isEmpty())
    {
        const sChannelStripKey key = values.mChangedForUI.takeFirst();
        const UBYTE number = key.mChannelStripTypeNumber;
        // The right-hand input of a stereo pair shows the left-hand one's change too.
        const sChannelStripKey partner(INPUT_CHANNEL, UBYTE(number + 1));
        if (key.mChannelStripType == INPUT_CHANNEL && number % 2 == 0 && IsStereoInputPair(number / 2) &&
            !values.mChangedForUI.contains(partner))
        {
            values.mChangedForUI.append(partner);
        }
        const typename tValues::tValue shown = Entry(values, ShownKey(key));
        for (typename tValues::tListener* listener : EntryListeners(values, key))
        {
            events.append({listener, key, shown});
        }
    }
    values.mTrackedForUI = false;
    return events;
}

void cUINameColourManager::StartTrackingChangesToNamesForUI()
{
    QMutexLocker lock(&mNames.mDataMutex);
    mNames.mTrackedForUI = true;
}

void cUINameColourManager::StartTrackingChangesToNamesForNetwork()
{
    QMutexLocker lock(&mNames.mDataMutex);
    mNames.mTrackedForNetwork = true;
}

void cUINameColourManager::StartTrackingChangesToColoursForUI()
{
    QMutexLocker lock(&mColours.mDataMutex);
    mColours.mTrackedForUI = true;
}

void cUINameColourManager::StartTrackingChangesToColoursForNetwork()
{
    QMutexLocker lock(&mColours.mDataMutex);
    mColours.mTrackedForNetwork = true;
}

void cUINameColourManager::SignalNameChangesToNetwork()
{
    QMutexLocker lock(&mNames.mDataMutex);
    QueueForNetwork(mNames);
}

void cUINameColourManager::SignalColourChangesToNetwork()
{
    QMutexLocker lock(&mColours.mDataMutex);
    QueueForNetwork(mColours);
}

template <typename tValues> void cUINameColourManager::QueueForNetwork(tValues& values)
{
    QMutexLocker lock(&values.mSendMutex);
    for (const sChannelStripKey& key : values.mChangedForNetwork)
    {
        if (!values.mSendQueue.contains(key))
        {
            values.mSendQueue.append(key);
        }
    }
    values.mChangedForNetwork.clear();
    values.mTrackedForNetwork = false;
    values.mSendPending = true;
}

void cUINameColourManager::ActionTick()
{
    SendQueued(mNames);
    SendQueued(mColours);
}

// The dispatcher never waits for the GUI thread: a busy queue goes out on a later tick.
template <typename tValues> void cUINameColourManager::SendQueued(tValues& values)
{
    if (!values.mSendPending || !values.mDataMutex.tryLock())
    {
        return;
    }
    if (values.mSendMutex.tryLock())
    {
        values.mSendPending = false;
        while (!values.mSendQueue.isEmpty())
        {
            const sChannelStripKey key = values.mSendQueue.takeFirst();
            Fill(key, Entry(values, key));
            InformOtherObjects(mInformMessage);
        }
        values.mSendMutex.unlock();
    }
    values.mDataMutex.unlock();
}

void cUINameColourManager::Fill(sChannelStripKey key, const QString& name)
{
    const sNameColourStripType& type = NAME_COLOUR_STRIP_TYPES[StripTypeRow(key.mChannelStripType)];
    PrepareInformMessage(mInformMessage, UWORD(type.mName + key.mChannelStripTypeNumber), NAME_MESSAGE_LENGTH);
    mInformMessage.mSource = mHandle;
    const QByteArray bytes = WireName(name);
    for (int index = 0; index < NAME_MESSAGE_LENGTH; ++index)
    {
        mInformMessage.SetDataBufferUBYTE(index < bytes.size() ? UBYTE(bytes[index]) : 0, index);
    }
}

void cUINameColourManager::Fill(sChannelStripKey key, eLCDBacklightColours colour)
{
    const sNameColourStripType& type = NAME_COLOUR_STRIP_TYPES[StripTypeRow(key.mChannelStripType)];
    PrepareInformMessage(mInformMessage, UWORD(type.mColour + key.mChannelStripTypeNumber), 1);
    mInformMessage.mSource = mHandle;
    mInformMessage.SetDataBufferUBYTE(UBYTE(colour), 0);
}

void cUINameColourManager::EntrypointMessage(cTVNetMessage& message)
{
    for (const sNameColourStripType& type : NAME_COLOUR_STRIP_TYPES)
    {
        const int name = int(message.mMethod) - type.mName;
        const int colour = int(message.mMethod) - type.mColour;
        if (name >= 0 && name < type.mEntries)
        {
            QString text;
            if (Read(message, text))
            {
                Receive(mNames, sChannelStripKey(type.mType, UBYTE(name)), text);
                InformOtherObjects(message);
            }
            return;
        }
        if (colour >= 0 && colour < type.mEntries)
        {
            eLCDBacklightColours value;
            if (Read(message, value))
            {
                Receive(mColours, sChannelStripKey(type.mType, UBYTE(colour)), value);
                InformOtherObjects(message);
            }
            return;
        }
    }
    cNetObject::EntrypointMessage(message);
}

// As the engine stores it: at most NAME_LENGTH bytes, up to the first NUL.
bool cUINameColourManager::Read(const cTVNetMessage& message, QString& name) const
{
    if (!HasParameterData(message, 1, cNetObject::GetName()))
    {
        return false;
    }
    const char* bytes = reinterpret_cast<const char*>(message.GetData());
    const int length = int(qstrnlen(bytes, uint(std::min<int>(message.GetLength(), NAME_LENGTH))));
    name = QString::fromLocal8Bit(bytes, length);
    return true;
}

bool cUINameColourManager::Read(const cTVNetMessage& message, eLCDBacklightColours& colour) const
{
    if (!HasParameterData(message, 1, cNetObject::GetName()))
    {
        return false;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (!IsStripColour(value))
    {
        TRACE_ERROR("Colour %d of method 0x%X is no strip colour, \"%s\"", int(value), message.mMethod,
                    cNetObject::GetName());
        return false;
    }
    colour = eLCDBacklightColours(value);
    return true;
}
