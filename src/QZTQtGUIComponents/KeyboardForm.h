#pragma once

#include "QZTCommon/QZTDefines.h"

#include <QList>
#include <QWidget>

class QLineEdit;
class cSwitchWidget;
class cTextDisplay;

// On-screen keyboard for a short text: a text editor, four rows of character
// keys with Shift, Space and Backspace, and up to three action buttons whose
// press reports their result. The editor takes only the characters of the
// keyboard's character set, up to the maximum length.
// Not finished: only the naming character set (every printable character of
// the key table but the at sign, the backslash and the tilde) exists; the
// other sets and the keys of other languages come with the key character sets.
class cKeyboardForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CHAR_SET_NAME = 3;
    static constexpr int ACTION_BUTTON_COUNT = ENTRY_BUTTON_COUNT;

    // Buttons holds ACTION_BUTTON_COUNT details; an empty text leaves its place empty.
    cKeyboardForm(const QString& Title, const sButtonDetail* Buttons, int CharSet, int MaxLength, QWidget* parent);

    void SetText(const QString& Text);
    QString GetText() const;
    void SelectText();
    void SetMaxLength(int MaxLength);
    int GetMaxLength() const;
    // Gives the editor the keyboard focus with all its text selected.
    void SetTextEditFocus();
    QLineEdit* GetTextEdit() const { return mTextEdit; }
    bool IsShifted() const { return mShifted; }

    QSize sizeHint() const override;

signals:
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);
    void TabPressed();
    void BacktabPressed();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    static constexpr int FORM_WIDTH = 724;
    static constexpr int FORM_HEIGHT = 320;
    static constexpr int MARGIN = 10;
    static constexpr int EDIT_TOP = 24;
    static constexpr int EDIT_HEIGHT = 40;
    static constexpr int KEYS_TOP = 74;
    static constexpr int KEY_WIDTH = 48;
    static constexpr int KEY_HEIGHT = 44;
    static constexpr int KEY_SPACING = 4;

    static QRect KeyGeometry(int row, int column, int width = 1);
    void CreateKeys(QWidget* Panel);
    void CreateActionButtons(QWidget* Panel, const sButtonDetail* Buttons);
    void TypeKey(int Key);
    void SetShifted(bool Shifted);

    QLineEdit* mTextEdit;
    cTextDisplay* mTitle;
    QList<cSwitchWidget*> mCharacterKeys;
    bool mShifted = false;
};
