#pragma once

#include "QZTCommon/QZTDefines.h"
#include "TouchScreen/Core/UILayer.h"

#include <QSize>
#include <QWidget>

class cLayeredParent;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

enum eMessageIcon : SLONG
{
    MESSAGE_ICON_WARNING = 0,
    MESSAGE_ICON_INFORMATION = 1,
    MESSAGE_ICON_QUESTION = 2,
    MESSAGE_ICON_ERROR = 3,
    MESSAGE_ICON_POWER = 4
};

// A message with up to four buttons over the screen; the released button's
// result goes to the receiver's PopupResult(cPopupMessage*, eMessageResult) slot.
// Built on a layered parent, it is shown on one of the parent's UI layers and
// closes itself once it has reported a result; built on a plain widget it sits
// on that widget. Not finished: the icon is kept but not drawn, and there is
// no progress bar.
class cPopupMessage : public QWidget
{
    Q_OBJECT

public:
    // Buttons points to POPUP_BUTTON_COUNT details (one of the popup button
    // sets). The receiver defaults to the parent.
    cPopupMessage(QWidget* parent, const QString& Title, const QString& Text, const sButtonDetail* Buttons,
                  eMessageIcon Icon, bool Compact, QWidget* Receiver = nullptr);
    // A compact popup goes on the parent's local layer, any other on its global
    // layer; Blocking is handed to the layer. The receiver defaults to the
    // parent's widget.
    cPopupMessage(cLayeredParent* parent, const QString& Title, const QString& Text, const sButtonDetail* Buttons,
                  eMessageIcon Icon, bool Compact, bool Blocking, QWidget* Receiver = nullptr,
                  bool ProgressBar = false);

    void Display();
    void Display(eUILayer Layer);
    void Close();
    bool IsDisplaying() const { return mDisplaying; }
    void SetScreenDimensions(int Width, int Height);
    eMessageIcon GetIcon() const { return mIcon; }

    // The size class of a button of the given nominal width, scaled.
    static QSize GetButtonSize(SLONG Width);

signals:
    void PopupResult(cPopupMessage* Popup, eMessageResult Result);

private:
    static constexpr int FULL_SCREEN_WIDTH = 1024;
    static constexpr int FULL_SCREEN_HEIGHT = 768;
    static constexpr int COMPACT_SCREEN_WIDTH = 790;
    static constexpr int COMPACT_SCREEN_HEIGHT = 600;
    static constexpr int BOX_WIDTH = 560;
    static constexpr int BOX_HEIGHT = 280;
    static constexpr int MARGIN = 16;
    static constexpr int TITLE_HEIGHT = 30;
    static constexpr int BUTTON_HEIGHT = 30;
    static constexpr int BUTTON_SPACING = 10;

    static int Scaled(int Pixels);
    void AddButton(const sButtonDetail& Detail);
    void ConnectReceiver(QObject* Receiver);
    void LayOut();
    void ReportResult(eMessageResult Result);

    cLayeredParent* mLayeredParent = nullptr;
    bool mLocalLayer = false;
    bool mBlocking = false;
    bool mDisplaying = false;
    eMessageIcon mIcon;
    cStyledPanel* mPanel;
    cTextDisplay* mTitle;
    cTextDisplay* mText;
    QVector<cSwitchWidget*> mButtons;
};
