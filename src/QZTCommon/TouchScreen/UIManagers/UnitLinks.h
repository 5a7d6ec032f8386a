#pragma once

#include <QByteArray>

#include <functional>

// The links of a UI manager to the engine objects of one rack and one surface,
// named by their units' prefixes. Moving them to other units takes the links
// to the old ones away first, so no unit keeps sending to a manager that no
// longer follows it, and moving to the same units again queues nothing.
class cUnitLinks
{
public:
    // Queues the manager's links with these prefixes, or their removal.
    using tQueueLinks = std::function<void(const QByteArray& rackPrefix, const QByteArray& surfacePrefix, bool remove)>;

    explicit cUnitLinks(tQueueLinks queueLinks) : mQueueLinks(std::move(queueLinks)) {}

    void MoveTo(const QByteArray& rackPrefix, const QByteArray& surfacePrefix);

private:
    tQueueLinks mQueueLinks;
    QByteArray mRackPrefix;
    QByteArray mSurfacePrefix;
    bool mLinked = false;
};
