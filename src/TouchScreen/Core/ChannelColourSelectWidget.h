#pragma once

#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

class cRadioButtonContainer;
class cSwitchImages;
class cSwitchWidget;

// The row of eight oval colour buttons with which a channel's colour is
// picked; the selected one glows white. It only shows and reports a colour.
class cChannelColourSelectWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_COLOURS = 8;

    explicit cChannelColourSelectWidget(QWidget* parent);
    ~cChannelColourSelectWidget() override;

    // Colours come from peers too: one outside 0 to 7 is traced and leaves no button selected.
    void SetSelectedColour(eLCDBacklightColours Colour);
    eLCDBacklightColours GetSelectedColour() const;
    // Fixes the widget to 8 n + 55 by n + 20.
    void SetButtonSize(int Size);
    cSwitchWidget* GetButton(int Index) const { return mButtons.at(size_t(Index)); }
    bool IsGlowing(int Index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void UserColourSelection(eLCDBacklightColours Colour);
    void ColourSelectionChanged(eLCDBacklightColours Colour);

public slots:
    void UserRadioSelection(UBYTE Index);
    void RadioSelectionChanged(UBYTE Index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateColourButtons();
    void CreateSwitchImages();
    QImage CreateColourButtonPixmap(QColor Colour, int Kind) const;
    void SetGlow(int Index);

    cRadioButtonContainer* mRadioContainer;
    std::array<cSwitchWidget*, NUMBER_OF_COLOURS> mButtons{};
    std::array<std::unique_ptr<cSwitchImages>, NUMBER_OF_COLOURS> mImageSets;
    std::array<QImage, NUMBER_OF_COLOURS> mUnselectedImages;
    std::array<QImage, NUMBER_OF_COLOURS> mSelectedImages;
    int mButtonWidth = 0;
    int mButtonHeight = 0;
};
