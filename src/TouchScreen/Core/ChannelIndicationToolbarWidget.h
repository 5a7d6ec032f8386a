#pragma once

#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>
#include <QPointer>

class cChannel;
class cColouredWidget;
class cFormBase;
class cNameAndColourPopup;
class cPermissionBlockingWidget;
class cStyledPanel;
class cTextDisplay;
struct sFontStyle;

// The north-west tile: the channel selected on the surface, its name above
// its type and number on a panel in its colour. A tap opens the name and
// colour popup, unless the current user lacks the permission that guards
// that kind of channel, in which case an overlay covers the tile.
class cChannelIndicationToolbarWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cChannelIndicationToolbarWidget(cFormBase* Form);
    ~cChannelIndicationToolbarWidget() override;

    cChannel* GetChannel() const;
    cNameAndColourPopup* GetPopup() const;
    cPermissionBlockingWidget* GetPermissionOverlay() const { return mPermissionOverlay; }
    QString GetNameText() const;
    QString GetTypeText() const;
    QColor GetPanelColour() const { return mPanelColour; }
    QRect GetNameUnderlayGeometry() const;
    bool IsBlocked() const;

public slots:
    void ShowNameAndColourPopup();
    void ChangeChannel(cChannel* Channel);
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void ChannelNumberStringChanged(QString NumberString);
    void ChangeNameAndColourPopupChannel(cChannel* Channel);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static constexpr int TILE_WIDTH = 112;
    static constexpr int TILE_HEIGHT = 55;
    static constexpr QColor EMPTY_TILE{45, 45, 45};
    static constexpr QColor UNDERLAY{0, 0, 0, 64};
    static constexpr int ALL_CORNERS = 15;

    static cColouredWidget* NewUnderlay(QWidget* parent, int radius);
    static int UnderlayWidth(const sFontStyle& style, const QString& text);
    void CreateUI();
    void ConnectSignalSlots();
    void SetUIFromChannel(cChannel* Channel);
    void ChangePermissionsBlockChannel(cChannel* Channel);
    void SetTextUnderlayGeometry();
    void SetPanelColour(QColor Colour);
    void ClosePopupIfShown();
    QString TypeAndNumber(const QString& NumberText) const;

    cFormBase* mForm;
    QPointer<cChannel> mChannel;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mNameLabel = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
    cColouredWidget* mNameUnderlay = nullptr;
    cColouredWidget* mTypeUnderlay = nullptr;
    // The form's global layer may hold it when the toolbar goes.
    QPointer<cNameAndColourPopup> mPopup;
    cPermissionBlockingWidget* mPermissionOverlay = nullptr;
    QColor mPanelColour;
};
