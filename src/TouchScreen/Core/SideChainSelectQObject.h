#pragma once

#include "TVNet/Core/NetObject.h"
#include "TouchScreen/Core/ChannelStripKeyMetaType.h"

#include <QObject>

// Carries the side-chain source of the selected channel's gate or
// compressor between a side-chain selector and the surface's channel
// selector, in both directions.
class cSideChainSelectQObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* CHANNEL_SELECTOR_NAME = "Control Surface Channel Selector Lite";
    static constexpr UWORD SOURCE_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD COMPRESSOR_SOURCE_PARAMETER = PARAMETER_BASE + 117;
    static constexpr UWORD GATE_SOURCE_PARAMETER = PARAMETER_BASE + 45;

    cSideChainSelectQObject(QObject* parent, const char* name);
    ~cSideChainSelectQObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    // The selector sends its current source as soon as the link is made.
    void LinkToChannelSelector(bool Compressor);
    void SetChannel(sChannelStripKey Key);

signals:
    // On the dispatcher thread.
    void NetworkSelectedSource(sChannelStripKey TargetChannelStripKey);
};
