#pragma once

#include <QObject>

class cApplicationReridodoInterface;
class cReridOdoDiscoveryObject;

// Holds the application's current mix rack discovery object; the rest of the
// system reaches the rack through it.
class cDiscovery : public QObject
{
public:
    static cDiscovery* Instance();
    static void DeleteInstance();

    // Replaces the current discovery object by one that starts its enquiry at once.
    void Connect(const char* unitPrefix, cApplicationReridodoInterface* application, bool channelSelector);
    cReridOdoDiscoveryObject* GetReridOdoDiscoveryObject() const { return mReridOdoDiscoveryObject; }
    // The current rack's discovery object; null before any discovery.
    static cReridOdoDiscoveryObject* CurrentRackObject();
    // What the current rack's object names begin with: empty for the
    // editor's own rack and before any discovery.
    static const char* GetRackPrefix();

    static constexpr unsigned RETRY_LIMIT = 12;

private:
    cDiscovery() = default;
    ~cDiscovery() override;

    cReridOdoDiscoveryObject* mReridOdoDiscoveryObject = nullptr;
};
