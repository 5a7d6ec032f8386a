#include "QtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"

#include "QtGUIComponents/QmlBackEnds/QQmlVariantListModel.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD DELTA_PARAMETER = 0x1001;
} // namespace

cQMLListBoxBackend::cQMLListBoxBackend(const char* name, const QStringList& texts, const std::vector<UBYTE>& values,
                                       const cControlData& controlData, QObject* parent)
    : cQMLUserControl(controlData, parent), mDriver(new cQtSignalSlotListBoxDriver(this, name, values, 50)),
      mDescriptions(new QQmlVariantListModel(this))
{
    for (const QString& text : texts)
    {
        mDescriptions->append(text);
    }
    connect(mDriver, &cQtSignalSlotListBoxDriver::ValueChanged, this, &cQMLListBoxBackend::driverValueChanged);
    connect(mDriver, &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this,
            &cQMLListBoxBackend::driverValueChanged);
}

cQMLListBoxBackend::~cQMLListBoxBackend()
{
    delete mDriver;
}

int cQMLListBoxBackend::GetCurrentIndex() const
{
    return mDriver->GetCurrentIndex();
}

QString cQMLListBoxBackend::GetCurrentDescription() const
{
    const int index = GetCurrentIndex();
    if (index < 0)
    {
        return QString();
    }
    if (index >= mDescriptions->count())
    {
        TRACE_ERROR("List box index out of range");
        return QString();
    }
    return mDescriptions->get(index).toString();
}

int cQMLListBoxBackend::GetValue() const
{
    return mDriver->GetValue();
}

void cQMLListBoxBackend::setCurrentIndex(int index)
{
    mDriver->SetCurrentIndex(index);
}

void cQMLListBoxBackend::setValue(UBYTE value)
{
    mDriver->SetValue(value);
}

void cQMLListBoxBackend::Link(const char* name, UWORD parameter, UBYTE remove, UBYTE sync)
{
    mDriver->Link(name, parameter, remove, sync, true);
}

void cQMLListBoxBackend::AddItem(UBYTE value, const QString& text)
{
    mDriver->AddValue(value);
    mDescriptions->append(text);
}

QString cQMLListBoxBackend::GetNetObjectName() const
{
    const char* name = mDriver->GetObjectName();
    return name ? QString::fromUtf8(name) : QString();
}

void cQMLListBoxBackend::Clear()
{
    mDriver->ClearValues();
    mDescriptions->clear();
}

void cQMLListBoxBackend::requestToggleExternalControl()
{
    if (const char* name = mDriver->GetObjectName())
    {
        RequestToggleExternalControl(name, DELTA_PARAMETER, 0, cExternalControllerManagerInterface::CONTROL_DELTA);
    }
}

void cQMLListBoxBackend::requestDisconnectExternalControl()
{
    if (GetExternalControllerManager() && IsConnected())
    {
        GetExternalControllerManager()->DisconnectThisWidget(this);
    }
}

void cQMLListBoxBackend::driverValueChanged()
{
    emit currentIndexChanged(GetCurrentIndex());
    emit currentDescriptionChanged(GetCurrentDescription());
    emit valueChanged(UBYTE(GetValue()));
}
