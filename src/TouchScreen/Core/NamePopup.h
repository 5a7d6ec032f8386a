#pragma once

#include "QtGUIComponents/Widgets/HelpLinkedObject.h"

#include <QRect>
#include <QWidget>

class cFormBase;
class cNameEditWidget;
class cStyledPanel;

// A plain rename popup: a name edit widget on its form's local layer,
// centred in the main area. Derived popups set their own contents.
class cNamePopup : public QWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    cNamePopup(QWidget* parent, bool QuickNamesShown);

    // Builds the popup for the form; before this it neither opens nor closes.
    void SetFormBase(cFormBase* Form);
    void SetText(const QString& Text);
    bool IsReady() const { return mReady; }
    void SetCloseOnApply(bool CloseOnApply) { mCloseOnApply = CloseOnApply; }
    QRect GetLayerRect() const { return mLayerRect; }
    cNameEditWidget* GetNameEditWidget() const { return mNameEditWidget; }

    virtual void Display();

signals:
    void NameApplied(QString Name);

public slots:
    void ApplyButtonPressed(QString Text);
    void ExternalCloseRequest(QPoint Point);
    virtual void Close();

protected:
    virtual void CreateUI();

    QRect mLayerRect;
    cFormBase* mForm = nullptr;
    bool mReady = false;
    bool mCloseOnApply = true;
    bool mQuickNamesShown;
    cStyledPanel* mPanel = nullptr;
    cNameEditWidget* mNameEditWidget = nullptr;

private:
    static constexpr int POPUP_WIDTH = 744;
    static constexpr int POPUP_HEIGHT = 450;
    // The main area the popup is centred in, at scale 1.
    static constexpr int AREA_WIDTH = 790;
    static constexpr int AREA_HEIGHT = 637;
};
