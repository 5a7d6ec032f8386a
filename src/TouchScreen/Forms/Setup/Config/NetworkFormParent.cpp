#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"

#include "TouchScreen/Core/QZTScreenScaling.h"

cNetworkFormParent::cNetworkFormParent(cNetworkConnectionCounter* Counter, cUINetworkSettingsManager* Manager,
                                       cFormBase* parent, bool, bool)
    : cFormBase(parent != nullptr ? static_cast<const cControlData&>(*parent) : DEFAULT_CONTROL_DATA, parent),
      mSurfaceCounter(Counter), mSurfaceManager(Manager)
{
    CreateUI();
}

cNetworkFormParent::cNetworkFormParent(cNetworkConnectionCounter* SurfaceCounter,
                                       cUINetworkSettingsManager* SurfaceManager,
                                       cNetworkConnectionCounter* MixRackCounter,
                                       cUINetworkSettingsManager* MixRackManager, const QString& MixRackTitle,
                                       cFormBase* parent, bool, bool)
    : cFormBase(parent != nullptr ? static_cast<const cControlData&>(*parent) : DEFAULT_CONTROL_DATA, parent),
      mSurfaceCounter(SurfaceCounter), mSurfaceManager(SurfaceManager), mMixRackCounter(MixRackCounter),
      mMixRackManager(MixRackManager), mMixRackTitle(MixRackTitle)
{
    CreateUI();
}

void cNetworkFormParent::CreateUI()
{
    setObjectName(QStringLiteral("NetworkFormParent"));
    setFixedSize(cQZTScreenScaling::GetScaledGeometry(0, 0, FORM_WIDTH, FORM_HEIGHT).size());
}
