#pragma once

#include "QtGUIComponents/Widgets/CircularBuffer.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TVNet/Core/TVNetTypes.h"

// Draws a gain-reduction history, oldest value on the left. The history
// belongs to its histogram driver and is read only when painting, on the GUI
// thread where the driver changes it.
// Not finished: one plain line, without the scale, the grid or the colours
// of the dynamics forms.
class cHistogramWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cHistogramWidget(QWidget* parent = nullptr);

    void SetHistory(const circular_buffer<short>* History);
    const circular_buffer<short>* GetHistory() const { return mHistory; }
    // A graph that follows no history draws its background only.
    void SetConnected(bool Connected);
    bool IsConnected() const { return mConnected; }
    // Whether the dynamics is in, so the history is worth drawing.
    void SetDisplayStateToggle(bool Enabled);
    bool IsHistogramEnabled() const { return mEnabled; }
    GAIN GetLastValue() const { return mLastValue; }

public slots:
    void CacheUpdated(GAIN Value);
    void EnabledChanged(bool Enabled);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const circular_buffer<short>* mHistory = nullptr;
    bool mConnected = false;
    bool mEnabled = false;
    GAIN mLastValue = -32767;
};
