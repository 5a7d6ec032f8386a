#pragma once

#include "TVNet/Core/NetObject.h"
#include "TouchScreen/Core/ChannelStripKeyMetaType.h"

#include <QObject>
#include <array>

// For each PAFL bus, the mix its target points to, mirrored from the rack's
// "Main PAFL Gains" for the PAFL set-up page, which posts the user's choice
// back through it.
class cUITargetPAFLMixChannelControl : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UBYTE NUMBER_OF_PAFL_BUSES = 10;

    explicit cUITargetPAFLMixChannelControl(const char* name);
    ~cUITargetPAFLMixChannelControl() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    sChannelStripKey GetTargetPAFLMixChannel(UBYTE bus) const;
    // Groups, auxes and matrices by number, the main as number 0; no other.
    void PostTargetPAFLMixChannel(UBYTE bus, sChannelStripKey target);

public slots:
    void SetTargetPAFLMixChannel(UBYTE bus, sChannelStripKey target);

signals:
    void TargetPAFLMixChannelChanged(UBYTE bus);
    void PrivateTargetPAFLMixChannelUpdated(UBYTE bus, sChannelStripKey target);

private:
    std::array<sChannelStripKey, NUMBER_OF_PAFL_BUSES> mTargets;
};
