#pragma once

#include "QZTCommon/AudioSource.h"
#include "TVNet/Core/NetObject.h"

#include <QObject>

// The touch screen's mirror of which of A to D is live on each input, kept in
// step two-way with the rack's channel mapper. The array changes only on the
// manager's own (GUI) thread; the user's changes go out through the rack and
// come back.
class cActiveInputChannelManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_PARAMETERS = 3;

    explicit cActiveInputChannelManager(const char* name, QObject* parent = nullptr);
    ~cActiveInputChannelManager() override;

    void CreateAssignments();
    void CreateAssignments(const char* rackPrefix);
    // Takes the links to that rack's channel mapper away again.
    void RemoveAssignments(const char* rackPrefix);

    eActiveInputSource GetActiveInputSource(UBYTE input) const;
    bool IsAnyABCDInputsActive() const;
    bool AreAllABCDInputsActive() const;

    void UIEnableAllActiveInputSource();
    void UIDisableAllActiveInputSource();
    void UISetAllActiveInputSource(eActiveInputSource source);
    void UISetActiveInputSource(eActiveInputSource source, UBYTE input);

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActiveInputChannelSources(cTVNetMessage& message);

public slots:
    void NetworkSet(UBYTE InputChannel, eActiveInputSource ActiveInputSource);

signals:
    void NetworkUpdate(UBYTE InputChannel, eActiveInputSource ActiveInputSource);
    void ActiveInputChannelUpdated(UBYTE InputChannel, eActiveInputSource ActiveInputSource);
    void InputABCDUpdate(UBYTE InputChannel, bool Active);
    void AnyInputABCDUpdate(bool Active);
    void AllInputABCDUpdate(bool Active);

private:
    void QueueAssignments(const char* rackPrefix, bool remove);
    void SendToSelf(UWORD method, const UBYTE* data, UWORD length);

    eActiveInputSource mActiveInputSource[NUMBER_OF_INPUTS] = {};
};
