#pragma once

#include "QZTCommon/QZTDefines.h"

#include <QSize>
#include <QWidget>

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
// Not finished: it sits on its parent widget instead of a UI layer of a layered
// parent, and the icon is kept but not drawn.
class cPopupMessage : public QWidget
{
    Q_OBJECT

public:
    // Buttons points to POPUP_BUTTON_COUNT details (one of the popup button
    // sets). The receiver defaults to the parent.
    cPopupMessage(QWidget* parent, const QString& Title, const QString& Text, const sButtonDetail* Buttons,
                  eMessageIcon Icon, bool Compact, QWidget* Receiver = nullptr);

    void Display();
    void SetScreenDimensions(int Width, int Height);
    eMessageIcon GetIcon() const { return mIcon; }

    // The size class of a button of the given nominal width, scaled.
    static QSize GetButtonSize(SLONG Width);

signals:
    void PopupResult(cPopupMessage* Popup, eMessageResult Result);

private:
    void AddButton(const sButtonDetail& Detail);
    void ConnectReceiver(QObject* Receiver);
    void LayOut();

    eMessageIcon mIcon;
    cStyledPanel* mPanel;
    cTextDisplay* mTitle;
    cTextDisplay* mText;
    QVector<cSwitchWidget*> mButtons;
};
