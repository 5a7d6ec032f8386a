#pragma once

#include "TVNet/Core/NetObject.h"

#include <QObject>

// The sockets that virtual sound check plays back on, [start, end), counted
// from 0, as the rack's channel mapper holds them. Only mirrors the rack: the
// I/O screen's range controls talk to the channel mapper themselves.
class cVirtualSoundCheckRangeNetObject : public QObject, public cNetObject
{
    Q_OBJECT
    // start reads and is written counted from 1.
    Q_PROPERTY(int start READ GetStartFromOne WRITE setStartFromOne NOTIFY startChanged)
    Q_PROPERTY(int end READ GetEnd WRITE setEnd NOTIFY endChanged)

public:
    static constexpr const char* NAME = "Devorer IreduZerod Range";
    static constexpr int NUMBER_OF_PARAMETERS = 2;

    cVirtualSoundCheckRangeNetObject();
    ~cVirtualSoundCheckRangeNetObject() override;

    // Links to the channel mapper of the rack the discovery object names.
    void CreateAssignments();
    void CreateAssignments(const char* rackPrefix);
    void RemoveAssignments(const char* rackPrefix);

    int GetStart() const { return mStart; }
    int GetStartFromOne() const { return mStart + 1; }
    int GetEnd() const { return mEnd; }
    void setStartFromOne(int start) { setStart(start - 1); }

    void EntrypointMessage(cTVNetMessage& message) override;

public slots:
    void setStart(int start);
    void setEnd(int end);
    bool inRange(int InputNumber) const;

signals:
    void startChanged(int start);
    void endChanged(int end);
    void rangeChanged();

private:
    void QueueAssignments(const char* rackPrefix, bool remove);

    // Read on any thread without a lock; written on the dispatcher thread or
    // by the setters.
    int mStart = 0;
    int mEnd = 128;
};
