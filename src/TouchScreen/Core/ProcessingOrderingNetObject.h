#pragma once

#include "TVNet/Core/NetObject.h"

#include <QObject>

// Whether a channel's PEQ comes before its compressor, for the selected
// channel and for all input channels at once.
class cProcessingOrderingNetObject : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* OBJECT_NAME = "Processing Ordering NetObject";
    static constexpr UWORD CHANNEL_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD GLOBAL_PARAMETER = PARAMETER_BASE + 1;

    explicit cProcessingOrderingNetObject(QObject* parent = nullptr);
    ~cProcessingOrderingNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void SetChannelPEQComp(bool PEQComp);
    void SetGlobalPEQComp(bool PEQComp);
    bool GetPEQComp() const { return mPEQComp; }

    Q_INVOKABLE void NetworkStoreChannelPEQComp(bool PEQComp);

signals:
    // On the dispatcher thread.
    void NetworkPEQCompOrderingChanged(bool PEQComp);
    // On the GUI thread, when the stored order changes.
    void PEQCompOrderingChanged(bool PEQComp);

private:
    bool mPEQComp = false;
};
