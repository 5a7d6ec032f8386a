#pragma once

#include "QtGUIComponents/Widgets/RotaryWidget.h"

// An image rotary whose background layers are cut by a mask that turns with
// the pointer.
class cRotaryWidgetWithMask : public cRotaryWidget
{
    Q_OBJECT

public:
    explicit cRotaryWidgetWithMask(ULONG ControlFlags = 0, QWidget* parent = nullptr);

    // The rotary must already have its image set.
    void SetMaskingLayerPixmap(const QPixmap& Pixmap);
    const QPixmap& GetMask() const { return mMask; }

protected:
    void CreateRotaryFromImages() override;
    void CalculateRotatedRotary() override;

private:
    QPixmap mMask;
    QPixmap mUnmaskedOff;
    QPixmap mUnmaskedOn;
    QPixmap mUnmaskedDisabled;
    bool mHasUnmaskedLayers = false;
};
