#include "TouchScreen/Core/MenuHandlerBase.h"

#include "TouchScreen/Core/ChangeMenuLayerWrapper.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/MenuHandlerParent.h"
#include "TouchScreen/Core/QZTScreenScaling.h"

cMenuHandlerBase::cMenuHandlerBase(cMenuHandlerParent* Parent)
    : QObject(nullptr), cControlData(*Parent), mParent(Parent)
{
}

// The wrappers are children of the widgets they watch.
cMenuHandlerBase::~cMenuHandlerBase()
{
    delete mFormHolder;
}

void cMenuHandlerBase::SetCurrentForm(UBYTE Index)
{
    mCurrentFormIndex = Index;
    mFormHolder = GetCurrentForm();
    mParent->ShowForm(mFormHolder, POSITION_MAIN);
}

void cMenuHandlerBase::RequestFormChange(int Index)
{
    mFormHolder->FormCanClose(this, Index);
}

void cMenuHandlerBase::HideCurrentFormAndNullParent()
{
    if (mFormHolder == nullptr)
    {
        return;
    }
    if (mFormHolder->isVisible())
    {
        mFormHolder->AboutToHideForm();
        mFormHolder->hide();
    }
    mFormHolder->setParent(nullptr);
}

void cMenuHandlerBase::ClearChangeMenuLayerWrappers()
{
    while (!mChangeMenuLayerWrappers.isEmpty())
    {
        mChangeMenuLayerWrappers.takeFirst()->Disconnect();
    }
}

cFormHolder* cMenuHandlerBase::CreateHolder(cFormBase* Form, QSize DesignSize, const char* Name, bool Relay)
{
    const QSize size(cQZTScreenScaling::Scale(DesignSize.width()), cQZTScreenScaling::Scale(DesignSize.height()));
    return CreateHolderOfSize(Form, size, Name, Relay);
}

cFormHolder* cMenuHandlerBase::CreateHolderOfSize(cFormBase* Form, QSize Size, const char* Name, bool Relay)
{
    mFormHolder = new cFormHolder(*this, Form, Size);
    mFormHolder->setObjectName(QString::fromLatin1(Name));
    if (Relay)
    {
        connect(Form, &cFormBase::UpdateBookmarkStateForFormChangeSignal, this,
                &cMenuHandlerBase::FormStateForBookmarkActiveChanged);
    }
    return mFormHolder;
}
