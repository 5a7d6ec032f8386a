#pragma once

#include "QZTCommon/MixerConfigurationSettings.h"

#include <QWidget>

class cControlData;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The mixer configuration set-up page: shares the rack's 64 mix buses out
// between groups, FX sends, auxes, matrices, mains and PAFL buses, and shows
// what remains. Runs on the GUI thread.
//
// Not finished: a plain widget with the counts, the main mode list, the
// remaining figures and the apply rule. Applying (confirmation, storing and
// recalling the scene settings, sending the configuration), the busy and
// scene states, the touch-screen widget kit, the rotary and the permission
// overlay come with the full set-up form.
class cMixerConfigForm : public QWidget
{
    Q_OBJECT

public:
    // The list's order; its last two places stand for modes 6 and 5.
    static constexpr int NUMBER_OF_MAIN_MIX_MODES = 7;
    static const eMainMixMode MAIN_MIX_MODE_OF_LIST_INDEX[NUMBER_OF_MAIN_MIX_MODES];

    cMixerConfigForm(const cControlData& controlData, QWidget* parent);

    const sMixerConfigurationSettings& GetEditedConfiguration() const { return mEditedConfiguration; }

public slots:
    void FieldChanged();
    // Goes back to the rack's configuration.
    void CancelButtonClicked();
    // The rack's configuration changed: the form follows it, dropping edits.
    void MixerConfigurationChanged();

private:
    void CreateUI();
    QSpinBox* CreateCountControl(const char* name, int maximum, int step, int minimum = 0);
    void InitialiseComponents();
    void ValidateConfiguration();
    void SetMainsSelectSelectedItem(eMainMixMode mode);
    eMainMixMode GetMainsSelectSelectedItem();
    void SetNumberOfRemainingMixes(QLabel* display, short number, QWidget* image);
    // A copy of the rack's configuration, taken under the dispatcher lock;
    // false while there is no mix rack discovery object.
    static bool GetCurrentConfiguration(sMixerConfigurationSettings& configuration);
    // Mono buses come in pairs: an odd value is taken down to the pair below.
    static UBYTE MonoCount(QSpinBox* control);

    sMixerConfigurationSettings mEditedConfiguration;
    bool mApplyAllowed = false;
    bool mChanged = false;

    QSpinBox* mGroupMonoValue = nullptr;
    QSpinBox* mGroupStereoValue = nullptr;
    QSpinBox* mFXMonoValue = nullptr;
    QSpinBox* mFXStereoValue = nullptr;
    QSpinBox* mAuxMonoValue = nullptr;
    QSpinBox* mAuxStereoValue = nullptr;
    QSpinBox* mMatrixMonoValue = nullptr;
    QSpinBox* mMatrixStereoValue = nullptr;
    QSpinBox* mPAFLStereoValue = nullptr;
    QComboBox* mMainsSelect = nullptr;
    QLabel* mMainChannelStripsLabel = nullptr;
    QRadioButton* mLRChannelsGanged = nullptr;
    QRadioButton* mLRChannelsIndividual = nullptr;
    QLabel* mMixesRemainingField = nullptr;
    QLabel* mMixesRemainingImage = nullptr;
    QLabel* mFXRemainingField = nullptr;
    QLabel* mFXRemainingImage = nullptr;
    QPushButton* mApplyButton = nullptr;
    QPushButton* mResetButton = nullptr;
};
