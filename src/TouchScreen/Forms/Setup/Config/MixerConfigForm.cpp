#include "TouchScreen/Forms/Setup/Config/MixerConfigForm.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/ControlData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

const eMainMixMode cMixerConfigForm::MAIN_MIX_MODE_OF_LIST_INDEX[NUMBER_OF_MAIN_MIX_MODES] = {
    MAIN_MIX_MODE_NONE, MAIN_MIX_MODE_LR,       MAIN_MIX_MODE_LR_MSUM, MAIN_MIX_MODE_LR_M,
    MAIN_MIX_MODE_LCR,  MAIN_MIX_MODE_LCR_PLUS, MAIN_MIX_MODE_5P1};

namespace
{
QLabel* CreateRowLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* CreateCrossImage(QWidget* form, const char* name)
{
    auto* image = new QLabel;
    image->setObjectName(QLatin1String(name));
    image->setPixmap(form->style()->standardIcon(QStyle::SP_DialogCancelButton).pixmap(24, 24));
    image->setVisible(false);
    return image;
}
} // namespace

cMixerConfigForm::cMixerConfigForm(const cControlData&, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MixerConfigForm"));
    CreateUI();
    InitialiseComponents();
    ValidateConfiguration();
}

QSpinBox* cMixerConfigForm::CreateCountControl(const char* name, int maximum, int step, int minimum)
{
    auto* control = new QSpinBox;
    control->setObjectName(QLatin1String(name));
    control->setRange(minimum, maximum);
    control->setSingleStep(step);
    control->setKeyboardTracking(false);
    control->setMaximumWidth(70);
    connect(control, QOverload<int>::of(&QSpinBox::valueChanged), this, &cMixerConfigForm::FieldChanged);
    return control;
}

void cMixerConfigForm::CreateUI()
{
    // Mono controls step in pairs of buses.
    mGroupMonoValue = CreateCountControl("GroupMonoValue", 64, 2);
    mGroupStereoValue = CreateCountControl("GroupStereoValue", 32, 1);
    mFXMonoValue = CreateCountControl("FXMonoValue", 16, 2);
    mFXStereoValue = CreateCountControl("FXStereoValue", 16, 1);
    mAuxMonoValue = CreateCountControl("AuxMonoValue", 64, 2);
    mAuxStereoValue = CreateCountControl("AuxStereoValue", 32, 1);
    mMatrixMonoValue = CreateCountControl("MatrixMonoValue", 64, 2);
    mMatrixStereoValue = CreateCountControl("MatrixStereoValue", 32, 1);
    mPAFLStereoValue = CreateCountControl("PAFLStereoValue", 10, 1, 1);

    mMainsSelect = new QComboBox;
    mMainsSelect->setObjectName(QStringLiteral("MainsSelect"));
    mMainsSelect->addItems(
        {tr("None"), tr("LR"), tr("LR+Msum"), tr("LR+M"), tr("L C R"), tr("L C R +"), tr("5.1 Surround")});
    connect(mMainsSelect, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &cMixerConfigForm::FieldChanged);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Mono")), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Stereo")), 0, 2, Qt::AlignCenter);
    const struct
    {
        QString mLabel;
        QSpinBox* mMono;
        QSpinBox* mStereo;
    } rows[] = {{tr("Group"), mGroupMonoValue, mGroupStereoValue},
                {tr("FX"), mFXMonoValue, mFXStereoValue},
                {tr("Aux"), mAuxMonoValue, mAuxStereoValue},
                {tr("Matrix"), mMatrixMonoValue, mMatrixStereoValue},
                {tr("PAFL"), nullptr, mPAFLStereoValue}};
    int row = 1;
    for (const auto& entry : rows)
    {
        grid->addWidget(CreateRowLabel(entry.mLabel), row, 0);
        if (entry.mMono)
        {
            grid->addWidget(entry.mMono, row, 1);
        }
        grid->addWidget(entry.mStereo, row, 2);
        ++row;
    }
    grid->addWidget(CreateRowLabel(tr("Main")), row, 0);
    grid->addWidget(mMainsSelect, row, 1, 1, 2);

    mMainChannelStripsLabel = new QLabel(tr("Main Channel Strips"));
    mLRChannelsGanged = new QRadioButton(tr("LR"));
    mLRChannelsGanged->setObjectName(QStringLiteral("LRChannelsGanged"));
    mLRChannelsIndividual = new QRadioButton(tr("L R"));
    mLRChannelsIndividual->setObjectName(QStringLiteral("LRChannelsIndividual"));
    mLRChannelsIndividual->setChecked(true);
    connect(mLRChannelsGanged, &QRadioButton::toggled, this, &cMixerConfigForm::FieldChanged);
    auto* strips = new QVBoxLayout;
    strips->addWidget(mMainChannelStripsLabel);
    auto* switches = new QHBoxLayout;
    switches->addWidget(mLRChannelsGanged);
    switches->addWidget(mLRChannelsIndividual);
    strips->addLayout(switches);
    strips->addStretch();

    mApplyButton = new QPushButton(tr("Apply"));
    mApplyButton->setObjectName(QStringLiteral("ApplyButton"));
    mResetButton = new QPushButton(tr("Cancel"));
    mResetButton->setObjectName(QStringLiteral("ResetButton"));
    connect(mResetButton, &QPushButton::clicked, this, &cMixerConfigForm::CancelButtonClicked);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mApplyButton);
    buttons->addWidget(mResetButton);

    auto* setPanel = new QVBoxLayout;
    auto* settings = new QHBoxLayout;
    settings->addLayout(grid);
    settings->addLayout(strips);
    setPanel->addLayout(settings);
    setPanel->addLayout(buttons);

    mMixesRemainingField = new QLabel;
    mMixesRemainingField->setObjectName(QStringLiteral("MixesRemainingField"));
    mMixesRemainingField->setAlignment(Qt::AlignCenter);
    mMixesRemainingImage = CreateCrossImage(this, "MixesRemainingImage");
    mFXRemainingField = new QLabel;
    mFXRemainingField->setObjectName(QStringLiteral("FXRemainingField"));
    mFXRemainingField->setAlignment(Qt::AlignCenter);
    mFXRemainingImage = CreateCrossImage(this, "FXRemainingImage");
    auto* displayPanel = new QVBoxLayout;
    displayPanel->addWidget(new QLabel(tr("Mixes Remaining")), 0, Qt::AlignCenter);
    displayPanel->addWidget(mMixesRemainingField);
    displayPanel->addWidget(mMixesRemainingImage, 0, Qt::AlignCenter);
    displayPanel->addWidget(new QLabel(tr("FX Remaining")), 0, Qt::AlignCenter);
    displayPanel->addWidget(mFXRemainingField);
    displayPanel->addWidget(mFXRemainingImage, 0, Qt::AlignCenter);
    displayPanel->addStretch();

    auto* form = new QHBoxLayout(this);
    form->addLayout(setPanel);
    form->addLayout(displayPanel);
}

void cMixerConfigForm::FieldChanged()
{
    ValidateConfiguration();
}

void cMixerConfigForm::CancelButtonClicked()
{
    InitialiseComponents();
}

void cMixerConfigForm::MixerConfigurationChanged()
{
    InitialiseComponents();
}

bool cMixerConfigForm::GetCurrentConfiguration(sMixerConfigurationSettings& configuration)
{
    cSyscallLocker lock;
    const cReridOdoDiscoveryObject* rack = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
    if (!rack)
    {
        return false;
    }
    configuration = rack->GetMixerConfiguration();
    return true;
}

void cMixerConfigForm::InitialiseComponents()
{
    sMixerConfigurationSettings current;
    if (!GetCurrentConfiguration(current))
    {
        return;
    }
    {
        // One validation for the whole configuration, not one per control.
        const QSignalBlocker blockers[] = {QSignalBlocker(mGroupMonoValue),   QSignalBlocker(mGroupStereoValue),
                                           QSignalBlocker(mFXMonoValue),      QSignalBlocker(mFXStereoValue),
                                           QSignalBlocker(mAuxMonoValue),     QSignalBlocker(mAuxStereoValue),
                                           QSignalBlocker(mMatrixMonoValue),  QSignalBlocker(mMatrixStereoValue),
                                           QSignalBlocker(mPAFLStereoValue),  QSignalBlocker(mMainsSelect),
                                           QSignalBlocker(mLRChannelsGanged), QSignalBlocker(mLRChannelsIndividual)};
        mGroupMonoValue->setValue(current.mNumberOfMonoGroups & ~1);
        mGroupStereoValue->setValue(current.mNumberOfStereoGroups);
        mFXMonoValue->setValue(current.mNumberOfMonoFXSends & ~1);
        mFXStereoValue->setValue(current.mNumberOfStereoFXSends);
        mAuxMonoValue->setValue(current.mNumberOfMonoAuxes & ~1);
        mAuxStereoValue->setValue(current.mNumberOfStereoAuxes);
        mMatrixMonoValue->setValue(current.mNumberOfMonoMatrices & ~1);
        mMatrixStereoValue->setValue(current.mNumberOfStereoMatrices);
        mPAFLStereoValue->setValue(current.mNumberOfPAFL);
        SetMainsSelectSelectedItem(current.mMainMixMode);
        (current.mMainsStereo ? mLRChannelsGanged : mLRChannelsIndividual)->setChecked(true);
    }
    ValidateConfiguration();
}

UBYTE cMixerConfigForm::MonoCount(QSpinBox* control)
{
    const int pairs = control->value() & ~1;
    if (pairs != control->value())
    {
        const QSignalBlocker blocker(control);
        control->setValue(pairs);
    }
    return UBYTE(pairs);
}

void cMixerConfigForm::ValidateConfiguration()
{
    mEditedConfiguration.mNumberOfMonoGroups = MonoCount(mGroupMonoValue);
    mEditedConfiguration.mNumberOfStereoGroups = UBYTE(mGroupStereoValue->value());
    mEditedConfiguration.mNumberOfMonoFXSends = MonoCount(mFXMonoValue);
    mEditedConfiguration.mNumberOfStereoFXSends = UBYTE(mFXStereoValue->value());
    mEditedConfiguration.mNumberOfMonoAuxes = MonoCount(mAuxMonoValue);
    mEditedConfiguration.mNumberOfStereoAuxes = UBYTE(mAuxStereoValue->value());
    mEditedConfiguration.mNumberOfMonoMatrices = MonoCount(mMatrixMonoValue);
    mEditedConfiguration.mNumberOfStereoMatrices = UBYTE(mMatrixStereoValue->value());
    mEditedConfiguration.mNumberOfPAFL = UBYTE(mPAFLStereoValue->value());
    mEditedConfiguration.mMainMixMode = GetMainsSelectSelectedItem();
    mEditedConfiguration.mMainsStereo = mLRChannelsGanged->isChecked();

    const int mixesUsed = mEditedConfiguration.GetNumberOfMixes();
    const UBYTE fxUsed = UBYTE(mEditedConfiguration.mNumberOfMonoFXSends + mEditedConfiguration.mNumberOfStereoFXSends);
    SetNumberOfRemainingMixes(mMixesRemainingField,
                              short(sMixerConfigurationSettings::MAXIMUM_NUMBER_OF_MIXES - mixesUsed),
                              mMixesRemainingImage);
    SetNumberOfRemainingMixes(
        mFXRemainingField, short(sMixerConfigurationSettings::MAXIMUM_NUMBER_OF_FX_SENDS - fxUsed), mFXRemainingImage);

    sMixerConfigurationSettings current;
    if (!mEditedConfiguration.IsValid())
    {
        mApplyAllowed = false;
        mChanged = true;
    }
    else
    {
        // With no mix rack there is nothing to apply to.
        mApplyAllowed = GetCurrentConfiguration(current) && mEditedConfiguration != current;
        mChanged = mApplyAllowed;
    }
    mApplyButton->setEnabled(mApplyAllowed);
    mResetButton->setEnabled(mChanged);

    const bool hasMains = mEditedConfiguration.mMainMixMode != MAIN_MIX_MODE_NONE;
    mMainChannelStripsLabel->setVisible(hasMains);
    mLRChannelsGanged->setVisible(hasMains);
    mLRChannelsIndividual->setVisible(hasMains);
}

void cMixerConfigForm::SetMainsSelectSelectedItem(eMainMixMode mode)
{
    for (int index = 0; index < NUMBER_OF_MAIN_MIX_MODES; ++index)
    {
        if (MAIN_MIX_MODE_OF_LIST_INDEX[index] == mode)
        {
            mMainsSelect->setCurrentIndex(index);
            return;
        }
    }
    TRACE_ERROR("MainsCombo attempt to set item out of range");
}

eMainMixMode cMixerConfigForm::GetMainsSelectSelectedItem()
{
    const int index = mMainsSelect->currentIndex();
    if (index < 0 || index >= NUMBER_OF_MAIN_MIX_MODES)
    {
        TRACE_ERROR("MainsCombo does not exist or selected item is not a valid mix mode");
        return MAIN_MIX_MODE_NONE;
    }
    return MAIN_MIX_MODE_OF_LIST_INDEX[index];
}

void cMixerConfigForm::SetNumberOfRemainingMixes(QLabel* display, short number, QWidget* image)
{
    display->setText(QString::number(number));
    image->setVisible(number < 0);
}
