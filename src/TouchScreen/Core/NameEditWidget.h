#pragma once

#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

class cKeyboardForm;
class cQuickNameWidget;

// The name keyboard, limited to eight characters of the naming set, with an
// Apply key (and optionally a Cancel key), and optionally the quick-name grid
// below it.
class cNameEditWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr int MAX_NAME_LENGTH = 8;

    explicit cNameEditWidget(QWidget* parent);
    cNameEditWidget(eQuickNameType Type, bool QuickNamesShown, bool CancelKey, QWidget* parent);

    void SetMaxLength(int MaxLength);
    void SetQuickNameType(eQuickNameType Type);
    // Only while the grid is shown.
    void SetQuickNameWidth(int Width);
    // Cuts the typed text to the keyboard's length and emits NameApplied.
    void Apply();
    QString GetText() const;
    cKeyboardForm* GetKeyboard() const { return mKeyboard; }
    cQuickNameWidget* GetQuickNameWidget() const { return mQuickNames; }

signals:
    void NameApplied(QString Name);
    void Close();
    void TabPressed();
    void BacktabPressed();
    void FocusNotRequired();

public slots:
    void SetText(QString Text);
    void QuickNameSelected(QString Name);
    void SetQuickName();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateUI();

    eQuickNameType mType;
    bool mQuickNamesShown;
    bool mCancelKey;
    cKeyboardForm* mKeyboard = nullptr;
    cQuickNameWidget* mQuickNames = nullptr;
};
