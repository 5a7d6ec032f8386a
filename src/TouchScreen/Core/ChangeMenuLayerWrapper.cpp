#include "TouchScreen/Core/ChangeMenuLayerWrapper.h"

#include "TouchScreen/Core/MenuHandlerBase.h"

#include <QWidget>

cChangeMenuLayerWrapper::cChangeMenuLayerWrapper(QWidget* Widget, const char* Signal, UBYTE Index,
                                                 cMenuHandlerBase* Handler)
    : QObject(Widget), mWidget(Widget), mIndex(Index), mHandler(Handler)
{
    connect(Widget, Signal, this, SLOT(ChangeLayerNow()));
}

void cChangeMenuLayerWrapper::Disconnect()
{
    disconnect(mWidget, nullptr, this, nullptr);
}

void cChangeMenuLayerWrapper::ChangeLayerNow()
{
    mHandler->RequestFormChange(mIndex);
}
