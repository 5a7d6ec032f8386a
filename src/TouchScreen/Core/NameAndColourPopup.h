#pragma once

#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPointer>
#include <QRect>
#include <memory>

class cChannel;
class cChannelColourSelectWidget;
class cNameEditWidget;
class cSwitchWidget;
class cFormBase;

// Renames one channel and sets its colour: a two-line title, a swatch, the
// colour buttons, Close, the name keyboard with quick names and, when
// enabled, Prev and Next, which apply the typed name and step to the
// neighbouring channel of the same kind. It opens centred on the screen, on
// its form's global layer, and changes the channel only through the channel
// model, and only while the current user holds the permission that guards
// the channel's names and colours.
class cNameAndColourPopup : public cSquishableWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    struct sWidgets;

    cNameAndColourPopup(QWidget* parent, bool PrevNextEnabled);
    ~cNameAndColourPopup() override;

    void SetFormBase(cFormBase* Form);
    void CreateUI();
    void SetReady() { mReady = true; }
    void Display();
    void EnablePrevNext(bool On);
    QString TitleString() const;
    bool IsShown() const { return mShown; }
    bool IsReady() const { return mReady; }
    QRect GetLayerRect() const { return mLayerRect; }
    cNameEditWidget* GetNameEditWidget() const;
    cChannelColourSelectWidget* GetColourSelect() const;

    Q_INVOKABLE void TabPressed();
    Q_INVOKABLE void BacktabPressed();

public slots:
    void Close();
    void ChangeChannel(cChannel* Channel);
    void ChannelNameChanged(QString Name, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void BackSwitchPressed();
    void PrevSwitchPressed();
    void NextSwitchPressed();
    void Apply(QString Text);
    void ResetName();
    void ColourSelectionChange(eLCDBacklightColours Colour);
    void ExternalCloseRequest(QPoint Point);
    cChannel* GetChannel() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int POPUP_WIDTH = 760;
    static constexpr int HEIGHT_WITH_PREV_NEXT = 552;
    static constexpr int HEIGHT_WITHOUT_PREV_NEXT = 512;
    static constexpr int MONITOR_HEIGHT = 138;
    static constexpr int NAME_LENGTH = 8;

    static cSwitchWidget* NewButton(QWidget* parent, const char* name, const char* style, const QString& label);

    // Whether the current user may rename and recolour the channel; a refusal is reported through the form.
    bool MayChangeChannel();
    void RefreshTitle();
    void ShowChannelName();
    void Step(bool Forward);
    int PopupHeight() const;
    bool IsPrevNextShown() const;

    std::unique_ptr<sWidgets> mWidgets;
    cFormBase* mForm = nullptr;
    QPointer<cChannel> mChannel;
    eLCDBacklightColours mColour = LCD_BACKLIGHT_NO_COLOUR;
    QRect mLayerRect;
    bool mReady = false;
    bool mShown = false;
    bool mPrevNextEnabled;
};
