#pragma once

#include "QtGUIComponents/Widgets/CircularBuffer.h"
#include "QtGUIComponents/Widgets/MeterDriverBase.h"

#include <QObject>

#include <atomic>
#include <memory>

class cMeterWidgetDisplayDriver;

// Keeps the last values of a metering source, unchanged by ballistics, for a
// histogram widget. Values arrive on the dispatcher thread but the history is
// changed only on this object's (GUI) thread, where the widget reads it.
class cHistogramDriverQObject : public QObject, public cMeterDriverBase
{
    Q_OBJECT

public:
    cHistogramDriverQObject(QObject* parent, const char* Name, UWORD HistoryLength);
    ~cHistogramDriverQObject() override;

    void LinkMeteringParameter(const char* SourceName, UWORD SourceParameter, UBYTE Remove);
    void LinkBypassParameter(const char* SourceName, UWORD SourceParameter, UBYTE Remove);
    // Fills the history with silence, without telling the widget.
    void Reset();

    void SetName(const char* Name) override;
    void NewMeterValueLog(GAIN Value, GAIN Peak) override;
    void SetDisplayStateToggle(bool Toggle) override;

    const circular_buffer<short>* GetHistory() const { return mHistory.get(); }
    bool IsHistogramEnabled() const { return mEnabled.load(); }
    const char* GetObjectName() const;

signals:
    void CacheUpdated(GAIN Value);
    void EnabledChanged(bool Enabled);
    void NewNetworkValue(GAIN Value);

private slots:
    void NetworkValueRecieved(GAIN Value);

private:
    std::unique_ptr<circular_buffer<short>> mHistory;
    UWORD mHistoryLength;
    // Written on the dispatcher thread, read on the GUI thread.
    std::atomic<bool> mEnabled{false};
    cMeterWidgetDisplayDriver* mDriver = nullptr;
};
