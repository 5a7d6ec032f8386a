#pragma once

#include "QZTCommon/TouchScreen/UIManagers/UnitLinks.h"
#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "TVNet/Core/NetObject.h"

#include <QColor>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>

class cColourChangeListener;
class cNameChangeListener;

// A rename of one strip. From a key alone it carries the strip's default name.
struct sUINCMNameTask
{
    explicit sUINCMNameTask(sChannelStripKey key);
    sUINCMNameTask(sChannelStripKey key, const QString& name) : mKey(key), mName(name) {}

    sChannelStripKey mKey;
    QString mName;
};

// A recolouring of one strip. From a key alone it carries the strip's default colour.
struct sUINCMColourTask
{
    explicit sUINCMColourTask(sChannelStripKey key);
    sUINCMColourTask(sChannelStripKey key, eLCDBacklightColours colour) : mKey(key), mColour(colour) {}

    sChannelStripKey mKey;
    eLCDBacklightColours mColour;
};

struct sNameChangeEvent
{
    cNameChangeListener* mListener;
    sChannelStripKey mKey;
    QString mName;
};

struct sColourChangeEvent
{
    cColourChangeListener* mListener;
    sChannelStripKey mKey;
    eLCDBacklightColours mColour;
};

// The touch screen's channel strip names and colours: a mirror of the engine's
// name and colour managers, one per strip type (MIDI strips on the surface, the
// others on the rack). Listeners are told of every change: of the engine's on
// the dispatcher thread, of the user's on the thread that made it. The user's
// changes reach the engine on the next action tick.
class cUINameColourManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1056;
    // Bytes of a name on the wire, without its NUL.
    static constexpr int NAME_LENGTH = 8;
    static constexpr UWORD NAME_MESSAGE_LENGTH = NAME_LENGTH + 1;
    static constexpr UBYTE LAST_NAMED_DCA = 23;

    explicit cUINameColourManager(const char* name);
    ~cUINameColourManager() override;

    // Links to the engine managers of the rack and the surface with these
    // name prefixes, dropping the links to the units before.
    void CreateStaticAssignments(const QByteArray& rackPrefix, const QByteArray& surfacePrefix);

    // The net object's name, beside the strips' names.
    using cNetObject::GetName;
    // The right-hand input of a stereo pair reads the left-hand one's. No strip
    // reads "Unused"; a strip that is not mirrored is traced and reads the defaults.
    QString GetName(sChannelStripKey key) const;
    QString GetName(eChannelStripType type, UBYTE number) const { return GetName(sChannelStripKey(type, number)); }
    eLCDBacklightColours GetLCDBacklightColour(sChannelStripKey key) const;
    eLCDBacklightColours GetLCDBacklightColour(eChannelStripType type, UBYTE number) const
    {
        return GetLCDBacklightColour(sChannelStripKey(type, number));
    }
    QColor GetQColor(sChannelStripKey key) const;
    QColor GetQColor(eChannelStripType type, UBYTE number) const { return GetQColor(sChannelStripKey(type, number)); }
    // A copy of the strip type's stored entries; empty for a type that is not mirrored.
    QVector<QString> GetNames(eChannelStripType type) const;
    QVector<eLCDBacklightColours> GetColours(eChannelStripType type) const;

    // A listener is in a strip's list at most once. Mute groups take none.
    void ListenToNameChanges(cNameChangeListener* listener, sChannelStripKey key);
    void StopListeningToNameChanges(cNameChangeListener* listener, sChannelStripKey key);
    void ListenToColourChanged(cColourChangeListener* listener, sChannelStripKey key);
    void StopListeningToColourChanged(cColourChangeListener* listener, sChannelStripKey key);
    QList<cNameChangeListener*> GetNameListeners(sChannelStripKey key) const;
    QList<cColourChangeListener*> GetColourListeners(sChannelStripKey key) const;

    // The user's changes. The monitors' names come from the engine only; a
    // batch is one change.
    void SetName(sChannelStripKey key, const QString& name) { PerformNameTask(sUINCMNameTask(key, name)); }
    void ResetName(sChannelStripKey key) { PerformNameTask(sUINCMNameTask(key)); }
    void SetColour(sChannelStripKey key, eLCDBacklightColours colour)
    {
        PerformColourTask(sUINCMColourTask(key, colour));
    }
    void PerformNameTask(const sUINCMNameTask& task) { PerformNameTasks({task}); }
    void PerformColourTask(const sUINCMColourTask& task) { PerformColourTasks({task}); }
    void PerformNameTasks(const QList<sUINCMNameTask>& tasks);
    void PerformColourTasks(const QList<sUINCMColourTask>& tasks);

    // For callers that want changes recorded without performing a task.
    void StartTrackingChangesToNamesForUI();
    void StartTrackingChangesToNamesForNetwork();
    void StartTrackingChangesToColoursForUI();
    void StartTrackingChangesToColoursForNetwork();
    // Queues the changes recorded for the network to be sent on the next tick.
    void SignalNameChangesToNetwork();
    void SignalColourChangesToNetwork();

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;

private:
    // The names or the colours of every served strip, with their listeners,
    // change tracking and send queue. The data mutex guards the values, flags
    // and lists; the listener mutex the listeners; the send mutex the queue.
    // Lock order: the data mutex first.
    template <typename tValueType, typename tListenerType, typename tEventType> struct sStripValues
    {
        using tValue = tValueType;
        using tListener = tListenerType;
        using tEvent = tEventType;

        // "name" or "colour", for the traces.
        sStripValues(const tValue& initial, const char* what);

        const char* mWhat;
        // By row of the strip type table, then by strip number.
        QVector<QVector<tValue>> mValues;
        QVector<QVector<QList<tListener*>>> mListeners;
        mutable QMutex mDataMutex;
        mutable QMutex mListenerMutex;
        QMutex mSendMutex;
        bool mTrackedForUI = false;
        bool mTrackedForNetwork = false;
        QList<sChannelStripKey> mChangedForUI;
        QList<sChannelStripKey> mChangedForNetwork;
        QList<sChannelStripKey> mSendQueue;
        // Read by the tick before it tries the locks.
        std::atomic<bool> mSendPending{false};
    };
    using tNames = sStripValues<QString, cNameChangeListener, sNameChangeEvent>;
    using tColours = sStripValues<eLCDBacklightColours, cColourChangeListener, sColourChangeEvent>;

    void LinkEngineObjects(const QByteArray& rackPrefix, const QByteArray& surfacePrefix, bool remove);
    template <typename tValues> static typename tValues::tValue Lookup(const tValues& values, sChannelStripKey key);
    template <typename tValues>
    static QVector<typename tValues::tValue> Table(const tValues& values, eChannelStripType type);
    template <typename tValues>
    static void Receive(tValues& values, sChannelStripKey key, const typename tValues::tValue& value);
    template <typename tValues, typename tTask> void PerformTasks(tValues& values, const QList<tTask>& tasks);
    template <typename tValues> static void Changed(tValues& values, sChannelStripKey key);
    template <typename tValues> static QVector<typename tValues::tEvent> CreateEvents(tValues& values);
    template <typename tValues> static void QueueForNetwork(tValues& values);
    template <typename tValues> void SendQueued(tValues& values);
    template <typename tValues>
    static void Listen(tValues& values, typename tValues::tListener* listener, sChannelStripKey key, bool listen);
    template <typename tValues>
    static QList<typename tValues::tListener*> Listeners(const tValues& values, sChannelStripKey key);
    // Reads a parameter message of a strip's name or colour; false, traced, for a bad one.
    bool Read(const cTVNetMessage& message, QString& name) const;
    bool Read(const cTVNetMessage& message, eLCDBacklightColours& colour) const;
    // The message of a strip's name or colour in the scratch message.
    void Fill(sChannelStripKey key, const QString& name);
    void Fill(sChannelStripKey key, eLCDBacklightColours colour);

    tNames mNames;
    tColours mColours;
    cUnitLinks mUnitLinks{[this](const QByteArray& rack, const QByteArray& surface, bool remove)
                          { LinkEngineObjects(rack, surface, remove); }};
};
