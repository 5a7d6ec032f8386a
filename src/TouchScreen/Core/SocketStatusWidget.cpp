#include "TouchScreen/Core/SocketStatusWidget.h"

#include "QZTCommon/TouchScreen/UIManagers/Socket.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QVBoxLayout>

namespace
{
const sFontStyle& LabelFont()
{
    static const sFontStyle none;
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    return fonts != nullptr ? fonts->GetFontStyle(TS_FONT_LABEL) : none;
}

cTextDisplay* MakeLabel(const QString& text, const char* objectName, QWidget* parent)
{
    auto* label = new cTextDisplay(text, LabelFont(), parent);
    label->setObjectName(QLatin1String(objectName));
    label->setFixedSize(30, 20);
    label->SetAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

cSocketStatusWidget::cSocketStatusWidget(QWidget* parent)
    : QWidget(parent), mCross(new cImageWidget(this)), mAESLabel(MakeLabel(QStringLiteral("AES"), "AESLabel", this)),
      mUSBLabel(MakeLabel(QStringLiteral("USB"), "USBLabel", this))
{
    mCross->setObjectName(QStringLiteral("Cross"));
    mCross->setFixedSize(30, 30);
    mCross->SetIcon(QStringLiteral("CROSS"), cImageWidget::eScaleMode(0));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mCross);
    layout->addWidget(mAESLabel);
    layout->addWidget(mUSBLabel);
    HideWidgets();
}

void cSocketStatusWidget::HideWidgets()
{
    mCross->hide();
    mAESLabel->hide();
    mUSBLabel->hide();
}

void cSocketStatusWidget::SetSocket(cSocketProxy* proxy)
{
    HideWidgets();
    if (mProxy != nullptr)
    {
        disconnect(mProxy, nullptr, this, nullptr);
    }
    mProxy = proxy;
    if (mProxy == nullptr)
    {
        return;
    }
    connect(mProxy, &cSocketProxy::SocketTypeChanged, this, &cSocketStatusWidget::SocketTypeChanged);
    ShowTypeLabels();
    connect(mProxy, &cSocketProxy::ExistsChanged, this, &cSocketStatusWidget::UpdateAvailability);
    connect(mProxy, &cSocketProxy::virtualRecordSendActiveChanged, this, &cSocketStatusWidget::UpdateAvailability);
    UpdateAvailability();
}

void cSocketStatusWidget::SocketTypeChanged()
{
    if (mProxy != nullptr)
    {
        ShowTypeLabels();
    }
}

void cSocketStatusWidget::ShowTypeLabels()
{
    const cSocket* socket = mProxy->GetSocket();
    if (socket == nullptr || !socket->Exists())
    {
        return;
    }
    mAESLabel->setVisible(socket->GetSocketType() == cSocket::SOCKET_AES);
    mUSBLabel->setVisible(socket->GetSocketType() == cSocket::SOCKET_USB);
}

void cSocketStatusWidget::UpdateAvailability()
{
    if (mProxy == nullptr)
    {
        return;
    }
    const cSocket* socket = mProxy->GetSocket();
    if (socket == nullptr || !socket->Exists())
    {
        mCross->show();
        return;
    }
    // The virtual sound check recording has taken the socket over.
    const cSocket* real = mProxy->GetRealSocket();
    mCross->setVisible(real != nullptr && real->IsVirtualRecordSendActive());
}
