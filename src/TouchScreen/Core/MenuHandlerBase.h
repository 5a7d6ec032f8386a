#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "TouchScreen/Core/BookmarkCandidate.h"
#include "TouchScreen/Core/ControlData.h"

#include <QList>
#include <QObject>
#include <QSize>

class cChangeMenuLayerWrapper;
class cFormBase;
class cFormHolder;
class cMenuHandlerParent;

// Serves one screen area or page: creates its form and holder, hands the
// holder to the dialog and answers bookmark questions through its form.
// A handler never switches forms by itself: it asks the current form, which
// agrees by calling SetCurrentForm, at once or after asking the user.
class cMenuHandlerBase : public QObject, public cControlData
{
    Q_OBJECT

public:
    explicit cMenuHandlerBase(cMenuHandlerParent* Parent);
    ~cMenuHandlerBase() override;

    virtual cFormHolder* GetCurrentForm() = 0;
    virtual void SetCurrentForm(UBYTE Index);
    virtual void ResetStateToDefault() = 0;
    virtual QList<sBookmarkCandidate> GetBookmarkCandidates() { return {}; }
    virtual void GoToBookmark(QString, sChannelStripKey) {}
    virtual bool CanGoToBookmark(QString, sChannelStripKey) { return true; }
    virtual QString GetCurrentFormPath() { return QString(); }

    // The caller makes sure the holder exists.
    void RequestFormChange(int Index);
    void HideCurrentFormAndNullParent();
    void ClearChangeMenuLayerWrappers();
    // Null until the form is made.
    cFormHolder* GetFormHolder() const { return mFormHolder; }
    UBYTE GetCurrentFormIndex() const { return mCurrentFormIndex; }

signals:
    void FormStateForBookmarkActiveChanged();

protected:
    cMenuHandlerParent* GetParent() const { return mParent; }
    // Makes the holder of Form at the design size times the scaling factor,
    // named Name; with Relay, the form's bookmark state changes reach this
    // handler's signal.
    cFormHolder* CreateHolder(cFormBase* Form, QSize DesignSize, const char* Name, bool Relay);
    cFormHolder* CreateHolderOfSize(cFormBase* Form, QSize Size, const char* Name, bool Relay);

    QList<cChangeMenuLayerWrapper*> mChangeMenuLayerWrappers;

private:
    UBYTE mCurrentFormIndex = 0;
    cMenuHandlerParent* mParent;
    cFormHolder* mFormHolder = nullptr;
};
