#pragma once

#include <QWidget>

class cMeterWidget;

// Two meters side by side, of which only the left one shows for a mono source.
class cStereoReadyMeterContainer : public QWidget
{
    Q_OBJECT

public:
    explicit cStereoReadyMeterContainer(QWidget* parent = nullptr, bool Stereo = true);
    ~cStereoReadyMeterContainer() override;

    void SetStereo(bool Stereo);
    bool IsStereo() const { return mStereo; }
    cMeterWidget* GetLeftMeter() const { return mLeft; }
    cMeterWidget* GetRightMeter() const { return mRight; }

signals:
    void AboutToBeDeleted();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutMeters();

    cMeterWidget* mLeft;
    cMeterWidget* mRight;
    bool mStereo;
};
