#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"

#include "QtGUIComponents/Widgets/MeterWidget.h"

cStereoReadyMeterContainer::cStereoReadyMeterContainer(QWidget* parent, bool Stereo)
    : QWidget(parent), mLeft(new cMeterWidget(this)), mRight(new cMeterWidget(this)), mStereo(Stereo)
{
    mLeft->SetStereoChannel(mStereo ? 0 : 2);
    mRight->setVisible(mStereo);
    LayoutMeters();
}

cStereoReadyMeterContainer::~cStereoReadyMeterContainer()
{
    emit AboutToBeDeleted();
}

void cStereoReadyMeterContainer::SetStereo(bool Stereo)
{
    if (Stereo == mStereo)
    {
        return;
    }
    mStereo = Stereo;
    mLeft->SetStereoChannel(mStereo ? 0 : 2);
    mRight->setVisible(mStereo);
    LayoutMeters();
}

void cStereoReadyMeterContainer::resizeEvent(QResizeEvent*)
{
    LayoutMeters();
}

void cStereoReadyMeterContainer::LayoutMeters()
{
    if (mStereo)
    {
        const int half = width() / 2;
        mLeft->setGeometry(0, 0, half, height());
        mRight->setGeometry(half, 0, width() - half, height());
    }
    else
    {
        mLeft->setGeometry(rect());
    }
}
