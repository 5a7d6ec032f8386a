#pragma once

#include "QZTCommon/QZTDefines.h"

#include <QHostAddress>
#include <QVector>
#include <QWidget>

class QLineEdit;
class QValidator;
class cSwitchWidget;

// On-screen keyboard for an IPv4 address: four octet fields, ten digit keys,
// a backspace key and up to three action buttons. Each field takes only an
// octet (0 to 255); the entry moves on to the next field by itself once the
// current one cannot take another digit.
// Not finished: the keys are plain switches without key legends or the
// backspace icon, and Escape does not close the keyboard.
class cIPKeyboardForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int NUMBER_OF_OCTETS = 4;
    static constexpr int MAX_ACTION_BUTTONS = 3;

    cIPKeyboardForm(const sButtonDetail* Buttons, QWidget* parent);

    void SetAddress(const QHostAddress& Address);
    // The four fields joined with dots, an empty field counting as 0.
    QHostAddress GetAddress() const;
    void PrepareForEditing();

signals:
    void KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private slots:
    void KeyboardKeyClicked(int Digit);
    void BackspaceClicked();
    void LineEditTextChanged();

private:
    static constexpr int FORM_WIDTH = 300;
    static constexpr int FORM_HEIGHT = 260;
    static constexpr int MARGIN = 10;
    static constexpr int ACTION_BUTTON_HEIGHT = 30;
    static constexpr int FIELD_TOP = 52;
    static constexpr int FIELD_WIDTH = 60;
    static constexpr int FIELD_HEIGHT = 40;
    static constexpr int FIELD_SPACING = 10;
    static constexpr int KEY_TOP = 110;
    static constexpr int KEY_WIDTH = 56;
    static constexpr int KEY_HEIGHT = 44;
    static constexpr int KEY_ROW_SPACING = 3;
    static constexpr int KEYS_PER_ROW = 5;
    static constexpr int NUMBER_OF_DIGITS = 10;

    cSwitchWidget* AddActionButton(QWidget* Panel, const sButtonDetail& Detail, int Index);
    void SendKeyToFocussedLineEdit(int Key, const QString& Text);
    void PrepareLineEditForEntry(QLineEdit* Edit);
    void PrepareNextLineEditForEntry();

    QValidator* mValidator;
    QVector<QLineEdit*> mLineEdits;
    // The field keys type into; the form's own record, because on-screen keys
    // must not depend on which window the system gives the focus.
    QLineEdit* mFocussedLineEdit = nullptr;
};
