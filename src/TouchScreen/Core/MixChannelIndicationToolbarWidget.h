#pragma once

#include "QZTCommon/Surface/LCDBacklightColours.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <memory>

class cChannel;
class cColouredWidget;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class cTextDisplay;

// The north-east tile: the mix the surface is on, its name above its type
// and number, or just "Main" for a main mix, on a panel in its colour. A red
// ring shows that a DCA's spill is active on the surface.
class cMixChannelIndicationToolbarWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char* SPILL_ACTIVE_NAME = "North East Spill Active";
    static constexpr const char* SPILL_SOURCE_NAME = "Bank Switcher Manager";
    static constexpr UWORD SPILL_SOURCE_METHOD = 0x1018;

    explicit cMixChannelIndicationToolbarWidget(QWidget* parent);
    ~cMixChannelIndicationToolbarWidget() override;

    cChannel* GetMixChannel() const;
    bool IsMainShown() const;
    QString GetNameText() const;
    QString GetNumberText() const;
    QColor GetPanelColour() const { return mPanelColour; }
    bool IsSpillIndicatorVisible() const;
    QRect GetNameUnderlayGeometry() const;
    cQtSignalSlotSwitchDriver* GetSpillSwitchDriver() const { return mSpillDriver.get(); }
    void UpdateSpillIndicatorVisibility();

public slots:
    void ChangeMixChannel(cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void ChannelNumberStringChanged(QString NumberString);
    void ChannelNameChanged(QString ChannelName, cChannel* Channel);
    void ChangeSpillChannel(cChannel* Channel);
    void SpillActiveChannged(bool Value);

private:
    void CreateUI();
    void ConnectSignalSlots();
    void SetUIFromChannel(cChannel* Channel);
    void SetTextUnderlayGeometry();
    void SetColour(QColor Colour);
    QString TypeAndNumber(const QString& NumberText) const;

    std::unique_ptr<cQtSignalSlotSwitchDriver> mSpillDriver;
    QPointer<cChannel> mMixChannel;
    cStyledPanel* mPanel = nullptr;
    cColouredWidget* mSpillFrame = nullptr;
    cColouredWidget* mInnerRectangle = nullptr;
    cColouredWidget* mMainUnderlay = nullptr;
    cColouredWidget* mNameUnderlay = nullptr;
    cColouredWidget* mNumberUnderlay = nullptr;
    cTextDisplay* mMainLabel = nullptr;
    cTextDisplay* mNameLabel = nullptr;
    cTextDisplay* mNumberLabel = nullptr;
    QColor mPanelColour;
    bool mSpillIsDCA = false;
    bool mSpillActive = false;
};
