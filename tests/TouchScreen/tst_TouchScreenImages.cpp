#include "TestMain.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "RouterFixture.h"
#include "TouchScreen/Core/FaderImages.h"
#include "TouchScreen/Core/ImageManager.h"
#include "TouchScreen/Core/RotaryImages.h"
#include "TouchScreen/Core/TextureImages.h"
#include "TouchScreen/Core/TouchScreenImageCaches.h"
#include "TraceCapture.h"

#include <memory>

namespace
{
using tSize = cRotaryWidget::eStandardRotarySizes;

tSize Size(int Value)
{
    return tSize(Value);
}
} // namespace

class tst_TouchScreenImages : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void fixedBitmapsLoadOnceAtTheirDesignSizes_data();
    void fixedBitmapsLoadOnceAtTheirDesignSizes();
    void theImageManagerIsMadeAgainAfterItsDeletion();
    void aRotarySetIsDrawnOnceAndKept();
    void aSetHasTheStandardSizeRotationAndOffset_data();
    void aSetHasTheStandardSizeRotationAndOffset();
    void standardSizesAndOffsetsFollowTheFactor_data();
    void standardSizesAndOffsetsFollowTheFactor();
    void theThreeKnobStatesLookDifferent();
    void theRTASetHasItsOwnDial();
    void sizesOutsideTheStandardOnesGiveNoSet_data();
    void sizesOutsideTheStandardOnesGiveNoSet();
    void theHolderDrawsItsRotariesAtTheNewScaleAfterARebuild();
};

void tst_TouchScreenImages::cleanup()
{
    cScreenScaling::SetScalingFactor(1.0);
}

void tst_TouchScreenImages::fixedBitmapsLoadOnceAtTheirDesignSizes_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QSize>("size");
    const cImageManager* images = cImageManager::Instance();
    const cFaderImages* faders = images->mFaderImages;
    const cTextureImages* textures = images->mTextureImages;
    // The sizes the file names promise.
    QTest::newRow("RTA logo") << images->mRTALogo << QSize(32, 235);
    QTest::newRow("RTA LED off") << images->mRTALEDOff << QSize(5, 5);
    QTest::newRow("RTA LED on") << images->mRTALEDOn << QSize(5, 5);
    QTest::newRow("overview fader") << faders->mGEQOverviewFader << QSize(9, 4);
    QTest::newRow("FCS960 21x33") << faders->mGEQFCS960Fader21x33 << QSize(21, 33);
    QTest::newRow("FCS960 7x12") << faders->mGEQFCS960Fader7x12 << QSize(7, 12);
    QTest::newRow("dbx2231 21x40") << faders->mGEQdbx2231Fader21x40 << QSize(21, 40);
    QTest::newRow("dbx2231 14x27") << faders->mGEQdbx2231Fader14x27 << QSize(14, 27);
    QTest::newRow("dbx2231 9x16") << faders->mGEQdbx2231Fader9x16 << QSize(9, 16);
    QTest::newRow("DN360 21x40") << faders->mGEQDN360Fader21x40 << QSize(21, 40);
    QTest::newRow("DN360 14x27") << faders->mGEQDN360Fader14x27 << QSize(14, 27);
    QTest::newRow("DN360 9x16") << faders->mGEQDN360Fader9x16 << QSize(9, 16);
    QTest::newRow("MinorityReport 21x30") << faders->mGEQMinorityReportFader21x30 << QSize(21, 30);
    QTest::newRow("MinorityReport 14x20") << faders->mGEQMinorityReportFader14x20 << QSize(14, 20);
    QTest::newRow("MinorityReport 9x16") << faders->mGEQMinorityReportFader9x16 << QSize(9, 16);
    QTest::newRow("BadScience 21x40") << faders->mGEQBadScienceFader21x40 << QSize(21, 40);
    QTest::newRow("BadScience 14x27") << faders->mGEQBadScienceFader14x27 << QSize(14, 27);
    QTest::newRow("BadScience 9x16") << faders->mGEQBadScienceFader9x16 << QSize(9, 16);
    QTest::newRow("brushed aluminium") << textures->mBrushedAluminium << QSize(800, 410);
    QTest::newRow("dark grey vinyl") << textures->mDarkGreyVinyl << QSize(800, 600);
    QTest::newRow("dark grey vinyl specular") << textures->mDarkGreyVinylSpecular << QSize(800, 600);
    QTest::newRow("green vinyl") << textures->mGreenVinyl << QSize(800, 400);
    QTest::newRow("black foam") << textures->mBlackFoam << QSize(30, 260);
    QTest::newRow("construction lines") << textures->mRedConstructionLines << QSize(364, 364);
    QTest::newRow("large glass") << textures->mDarkReflectiveGlassLarge << QSize(800, 250);
    QTest::newRow("small glass") << textures->mDarkReflectiveGlassSmall << QSize(130, 60);
    QTest::newRow("blue powder coat") << textures->mBluePowderCoat << QSize(760, 235);
    QTest::newRow("blue brushed aluminium") << textures->mBlueBrushedAluminium << QSize(800, 410);
    // The rest carry no size in their names: they must merely be there.
    for (const QImage* image :
         {&images->mXLRFemaleSocket, &images->mXLRMaleSocket, &images->mPhonoWhiteSocket, &images->mPhonoRedSocket,
          &images->mPhonoBlackSocket, &images->mRJ45Socket, &images->mUSBSocket, &images->mUSBPlaySocket,
          &images->mUSBRecSocket, &images->mGEQConstQLogo, &images->mGEQNonConstQLogo, &images->mGEQDigiQLogo,
          &images->mGEQHybridLogo, &images->mGateDuckerLogo})
    {
        QTest::addRow("unsized %p", static_cast<const void*>(image)) << *image << image->size();
    }
}

void tst_TouchScreenImages::fixedBitmapsLoadOnceAtTheirDesignSizes()
{
    QFETCH(QImage, image);
    QFETCH(QSize, size);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QCOMPARE(cImageManager::Instance(), cImageManager::Instance());
}

void tst_TouchScreenImages::theImageManagerIsMadeAgainAfterItsDeletion()
{
    cImageManager::Instance();
    cImageManager::DeleteInstance();
    // Nothing to delete the second time.
    cImageManager::DeleteInstance();
    QVERIFY(!cImageManager::Instance()->mTextureImages->mBlackFoam.isNull());
}

void tst_TouchScreenImages::aRotarySetIsDrawnOnceAndKept()
{
    cRotaryImages rotaries;
    sAffinePotImages* red = rotaries.GetRedRotary(Size(2));
    QVERIFY(red != nullptr);
    QCOMPARE(rotaries.GetRedRotary(Size(2)), red);
    QVERIFY(rotaries.GetRedRotary(Size(3)) != red);
    QVERIFY(rotaries.GetBlueRotary(Size(2)) != red);
    QCOMPARE(rotaries.GetRTARotary(), rotaries.GetRTARotary());
    // Another cache draws its own sets.
    cRotaryImages other;
    QVERIFY(other.GetRedRotary(Size(2)) != red);
}

void tst_TouchScreenImages::aSetHasTheStandardSizeRotationAndOffset_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("offset");
    QTest::newRow("0") << 0 << 80 << 0;
    QTest::newRow("1") << 1 << 56 << 0;
    QTest::newRow("2") << 2 << 40 << 0;
    QTest::newRow("3") << 3 << 35 << 0;
    QTest::newRow("4") << 4 << 24 << 0;
    QTest::newRow("5") << 5 << 35 << 3;
}

void tst_TouchScreenImages::aSetHasTheStandardSizeRotationAndOffset()
{
    QFETCH(int, size);
    QFETCH(int, side);
    QFETCH(int, offset);
    cRotaryImages rotaries;
    for (sAffinePotImages* set :
         {rotaries.GetYellowRotary(Size(size)), rotaries.GetRedRotary(Size(size)), rotaries.GetBlueRotary(Size(size)),
          rotaries.GetGreenRotary(Size(size)), rotaries.GetMagentaRotary(Size(size)),
          rotaries.GetCyanRotary(Size(size)), rotaries.GetGreyRotary(Size(size)), rotaries.GetWhiteRotary(Size(size))})
    {
        QVERIFY(set != nullptr);
        for (const QImage* image : {&set->mOff, &set->mOn, &set->mDisabled, &set->mPointer})
        {
            QCOMPARE(image->size(), QSize(side, side));
        }
        QCOMPARE(set->mSteps, UWORD(135));
        QCOMPARE(set->mPointerOffset, UWORD(225));
        QCOMPARE(set->mHorizontalMargin, UWORD(offset));
        QCOMPARE(set->mVerticalMargin, UWORD(offset));
        QCOMPARE(set->mStep, UWORD(2));
    }
}

void tst_TouchScreenImages::standardSizesAndOffsetsFollowTheFactor_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("expectedSize");
    QTest::addColumn<QPoint>("expectedOffset");
    QTest::newRow("1.5, size 4") << 1.5 << 4 << QSize(36, 36) << QPoint(0, 0);
    // 4.5 rounds up.
    QTest::newRow("1.5, size 5") << 1.5 << 5 << QSize(53, 53) << QPoint(5, 5);
    QTest::newRow("1.5, size 0") << 1.5 << 0 << QSize(120, 120) << QPoint(0, 0);
    QTest::newRow("1.5, any other size") << 1.5 << 9 << QSize(60, 60) << QPoint(0, 0);
    QTest::newRow("1.0, negative size") << 1.0 << -1 << QSize(40, 40) << QPoint(0, 0);
    QTest::newRow("1.22, size 3") << 1.22 << 3 << QSize(43, 43) << QPoint(0, 0);
}

void tst_TouchScreenImages::standardSizesAndOffsetsFollowTheFactor()
{
    QFETCH(double, factor);
    QFETCH(int, size);
    QFETCH(QSize, expectedSize);
    QFETCH(QPoint, expectedOffset);
    cScreenScaling::SetScalingFactor(factor);
    QCOMPARE(cRotaryImages::GetStandardSize(Size(size)), expectedSize);
    QCOMPARE(cRotaryImages::GetStandardOffset(Size(size)), expectedOffset);
}

void tst_TouchScreenImages::theThreeKnobStatesLookDifferent()
{
    cRotaryImages rotaries;
    const sAffinePotImages* green = rotaries.GetGreenRotary(Size(1));
    QVERIFY(green->mOff != green->mOn);
    QVERIFY(green->mOff != green->mDisabled);
    QVERIFY(green->mOff != rotaries.GetRedRotary(Size(1))->mOff);
    // Drawn, not empty: the centre is opaque.
    QCOMPARE(qAlpha(green->mOff.pixel(28, 28)), 255);
}

void tst_TouchScreenImages::theRTASetHasItsOwnDial()
{
    cScreenScaling::SetScalingFactor(1.5);
    cRotaryImages rotaries;
    const sAffinePotImages* rta = rotaries.GetRTARotary();
    QCOMPARE(rta->mOff.size(), QSize(60, 60));
    QCOMPARE(rta->mHorizontalMargin, UWORD(0));
    QVERIFY(rta->mPointer != rotaries.GetGreyRotary(Size(2))->mPointer);
}

void tst_TouchScreenImages::sizesOutsideTheStandardOnesGiveNoSet_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("negative") << -1;
    QTest::newRow("one past the last") << 6;
    QTest::newRow("far out") << 1000;
}

void tst_TouchScreenImages::sizesOutsideTheStandardOnesGiveNoSet()
{
    QFETCH(int, size);
    cTraceCapture traces;
    cRotaryImages rotaries;
    QCOMPARE(rotaries.GetWhiteRotary(Size(size)), nullptr);
    QCOMPARE(traces.CountErrors(QStringLiteral("No rotary images of size %1").arg(size)), 1);
}

void tst_TouchScreenImages::theHolderDrawsItsRotariesAtTheNewScaleAfterARebuild()
{
    cRouterFixture router;
    cUIManagerHolder::SetRotaryImagesMaker(&MakeTouchScreenImageCaches);
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    cRotaryImages* before = holder->GetRotaryImages();
    QVERIFY(before != nullptr);
    QCOMPARE(before->GetRedRotary(Size(2))->mOff.size(), QSize(40, 40));

    cScreenScaling::SetScalingFactor(1.5);
    holder->RecreateImageCaches();

    cRotaryImages* after = holder->GetRotaryImages();
    QVERIFY(after != nullptr);
    QCOMPARE(after->GetRedRotary(Size(2))->mOff.size(), QSize(60, 60));
    cUIManagerHolder::DeleteInstance();
    cUIManagerHolder::SetRotaryImagesMaker(nullptr);
}

CZ_TEST_MAIN(tst_TouchScreenImages)
#include "tst_TouchScreenImages.moc"
