#pragma once

#include "TouchScreen/Forms/Unconnected/SelectTargetFormBase.h"

// Chooses the mix rack the surface connects to, from the racks found or by
// a typed address. While the surface targets the virtual mix rack the form
// shows the target but cannot change it.
class cSelectTargetMixRackForm : public cSelectTargetFormBase
{
    Q_OBJECT

public:
    static constexpr const char* FIND_NAME = "QZT Find";

    cSelectTargetMixRackForm(bool InSetup, cFormBase* Holder);

public slots:
    void MixrackIPSettingsChanged(QString HostName);

protected:
    QString GetTargetText() const override;
    bool MatchesChoice(const sUnit& Unit) override;
    bool IsChoiceDirty() const override;
    bool IsChoiceChangeable() const override { return !mVirtualMixRack; }
    void SetChosenName(const QString& Name) override { mChosenName = Name; }
    void RevertChoice() override;
    void ResolveChosenAddress() override;
    void ApplyTarget(const char* HostName) override;

private:
    static constexpr int FORM_WIDTH = 770;
    static constexpr int FORM_HEIGHT = 500;
    static constexpr int PANEL_MARGIN = 7;

    static bool IsSurfaceTargetVirtual();

    QString mChosenName;
    bool mVirtualMixRack;
};
