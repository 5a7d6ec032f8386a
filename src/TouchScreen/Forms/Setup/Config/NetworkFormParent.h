#pragma once

#include "TouchScreen/Core/FormBase.h"

class cNetworkConnectionCounter;
class cUINetworkSettingsManager;

// The network settings page of the surface, and of the mix rack beside it.
// Not finished: it keeps the counters and managers it is given and is an
// empty page; the address fields, keyboards and applying the settings come
// with the set-up pages.
class cNetworkFormParent : public cFormBase
{
    Q_OBJECT

public:
    // One unit. Counter and manager are not owned.
    cNetworkFormParent(cNetworkConnectionCounter* Counter, cUINetworkSettingsManager* Manager, cFormBase* parent,
                       bool LargeScreen, bool Unconnected);
    // Surface and mix rack. Counters and managers are not owned.
    cNetworkFormParent(cNetworkConnectionCounter* SurfaceCounter, cUINetworkSettingsManager* SurfaceManager,
                       cNetworkConnectionCounter* MixRackCounter, cUINetworkSettingsManager* MixRackManager,
                       const QString& MixRackTitle, cFormBase* parent, bool LargeScreen, bool Unconnected);

    cUINetworkSettingsManager* GetSurfaceManager() const { return mSurfaceManager; }
    cUINetworkSettingsManager* GetMixRackManager() const { return mMixRackManager; }
    const QString& GetMixRackTitle() const { return mMixRackTitle; }

private:
    static constexpr int FORM_WIDTH = 790;
    static constexpr int FORM_HEIGHT = 510;

    void CreateUI();

    cNetworkConnectionCounter* mSurfaceCounter;
    cUINetworkSettingsManager* mSurfaceManager;
    cNetworkConnectionCounter* mMixRackCounter = nullptr;
    cUINetworkSettingsManager* mMixRackManager = nullptr;
    QString mMixRackTitle;
};
