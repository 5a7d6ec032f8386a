#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/CoeffLookup.h"
#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/SurfaceChannelMapper.h"
#include "Surface/Core/SurfaceChannelMapperUSBDriver.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "TraceCapture.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <memory>

class tst_SurfaceChannelMapper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void channelMapEntries_data();
    void channelMapEntries();
    void channelMapIndexOfPort_data();
    void channelMapIndexOfPort();
    void unknownPortIsTracedAndGivesTheTotal();
    void fixedRouting_data();
    void fixedRouting();
    void fixedCoefficientsStartUnityAndDirty();
    void polarityChangeReprogramsItsSlot_data();
    void polarityChangeReprogramsItsSlot();
    void storedPolaritySurvivesARestart();
    void unhandledPortBSlotChangesNothing();
    void trimSetsTheInputsCoefficientPair_data();
    void trimSetsTheInputsCoefficientPair();
    void sameTrimAgainChangesNothing();
    void firstTrimOfZeroDBChangesNothing();
    void trimDuringScenePreviewIsIgnored();
    void trimOutOfRangeIsTracedAndDropped_data();
    void trimOutOfRangeIsTracedAndDropped();
    void deviceTableQueries_data();
    void deviceTableQueries();
    void unknownProductTypeResetsNothing();
    void cardsWithoutDigitalAssistanceRunAtUnity();
    void secondSlotsCardsResetOnlyTheirOwnTrims();
    void deviceOffsetBeyondThePortIsDropped();
    void unhandledLocationIsTraced();
    void driverRegistersAndMarksTheModelWrittenWithADevice();
    void driverWithoutADeviceLeavesTheModelDirty();

private:
    static constexpr long long IMAGE_SIZE = 8192;
    static constexpr GAIN PLUS_6_DB = 6 * 256;
    static constexpr int UNUSED_PORT = 9;

    void SetQSnakeTrims(bool portB, int first, int count, GAIN gain);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceChannelMapper> mMapper;
};

void tst_SurfaceChannelMapper::init()
{
    mDir.reset(new QTemporaryDir());
    QVERIFY(mDir->isValid());
    mRouter.reset(new cRouterFixture(true));
    mTraces.reset(new cTraceCapture());
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    mMapper.reset(new cSurfaceChannelMapper(*mStorage));
}

void tst_SurfaceChannelMapper::cleanup()
{
    mMapper.reset();
    mStorage.reset();
    mTraces.reset();
    mRouter.reset();
    mDir.reset();
}

void tst_SurfaceChannelMapper::SetQSnakeTrims(bool portB, int first, int count, GAIN gain)
{
    for (int input = first; input < first + count; ++input)
    {
        mMapper->SetQSnakeInputGain(UBYTE(input), gain, portB);
    }
}

void tst_SurfaceChannelMapper::channelMapEntries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("entry");
    QTest::newRow("local output 0") << 0 << 0x8000;
    QTest::newRow("digital output 0") << 8 << 0x8800;
    QTest::newRow("headphone 0") << 14 << 0x9000;
    QTest::newRow("network 0") << 16 << 0x9800;
    QTest::newRow("network 303") << 319 << 0x992F;
    QTest::newRow("I/O module 1 channel 0") << 320 << 0xA000;
    QTest::newRow("I/O module 2 channel 0") << 448 << 0xA800;
    QTest::newRow("USB 1") << 577 << 0xB001;
    QTest::newRow("remote link 31") << 609 << 0xB81F;
    QTest::newRow("first unused") << 610 << 0;
    QTest::newRow("last") << 999 << 0;
}

void tst_SurfaceChannelMapper::channelMapEntries()
{
    QFETCH(int, index);
    QFETCH(int, entry);
    QCOMPARE(int(mMapper->GetNumberOfRegions()), 8);
    QCOMPARE(int(mMapper->GetChannelMapEntry(index)), entry);
}

void tst_SurfaceChannelMapper::channelMapIndexOfPort_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("index");
    const int indexes[cSurfaceChannelMapper::NUMBER_OF_PORTS] = {0, 8, 14, 16, 320, 448, 576, 578};
    for (int port = 0; port < cSurfaceChannelMapper::NUMBER_OF_PORTS; ++port)
    {
        QTest::addRow("port %d", port) << port << indexes[port];
    }
}

void tst_SurfaceChannelMapper::channelMapIndexOfPort()
{
    QFETCH(int, port);
    QFETCH(int, index);
    QCOMPARE(int(mMapper->GetChannelMapIndex(port)), index);
    QCOMPARE(mTraces->Errors().size(), 0);
}

void tst_SurfaceChannelMapper::unknownPortIsTracedAndGivesTheTotal()
{
    QCOMPARE(int(mMapper->GetChannelMapIndex(UNUSED_PORT)), 610);
    QCOMPARE(mTraces->CountErrors("ChannelMapperPort- 9, Not found!"), 1);
}

void tst_SurfaceChannelMapper::fixedRouting_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("coeff");
    QTest::addColumn<int>("mute");
    QTest::newRow("local output 0") << 0 << 3 << 0 << 0 << 0;
    QTest::newRow("local output 7") << 7 << 3 << 7 << 0 << 0;
    QTest::newRow("digital output 5") << 13 << 3 << 13 << 0 << 0;
    QTest::newRow("headphone 1") << 15 << 3 << 15 << 0 << 0;
    QTest::newRow("remote-link output 31") << 609 << 3 << 47 << 0 << 0;
    QTest::newRow("I/O module 1 output 0") << 320 << 3 << 48 << 0 << 0;
    QTest::newRow("I/O module 2 output 127") << 575 << 3 << 303 << 0 << 0;
    QTest::newRow("USB record 1") << 577 << 3 << 305 << 0 << 0;
    QTest::newRow("local input 0") << 16 << 1 << 0 << 2 << 0;
    QTest::newRow("local input 7") << 23 << 1 << 7 << 16 << 0;
    QTest::newRow("digital input 3") << 27 << 0 << 3 << 0 << 0;
    QTest::newRow("remote-link input 0") << 28 << 7 << 0 << 18 << 0;
    QTest::newRow("remote-link input 31") << 59 << 7 << 31 << 80 << 0;
    QTest::newRow("I/O module 1 input 0") << 60 << 4 << 0 << 82 << 0;
    QTest::newRow("I/O module 2 input 0") << 188 << 5 << 0 << 338 << 0;
    QTest::newRow("I/O module 2 input 127") << 315 << 5 << 127 << 592 << 0;
    QTest::newRow("USB playback 1") << 317 << 6 << 1 << 0 << 0;
    QTest::newRow("network slot 302 stays muted") << 318 << 0 << 0 << 0 << 1;
    QTest::newRow("unused slot") << 700 << 0 << 0 << 0 << 1;
}

void tst_SurfaceChannelMapper::fixedRouting()
{
    QFETCH(int, index);
    QFETCH(int, port);
    QFETCH(int, channel);
    QFETCH(int, coeff);
    QFETCH(int, mute);
    const cSurfaceChannelMapper::sSequenceRAMSlot& slot = mMapper->GetSequenceRAMSlot(index);
    QCOMPARE(int(slot.mSourcePort), port);
    QCOMPARE(int(slot.mSourceChannel), channel);
    QCOMPARE(int(slot.mCoeffIndex), coeff);
    QCOMPARE(int(slot.mMute), mute);
    QCOMPARE(int(slot.mPolarity), 0);
    QCOMPARE(int(slot.mDirty), mute ? 0 : 1);
    QVERIFY(mMapper->GetSequenceRAMDirty());
}

void tst_SurfaceChannelMapper::fixedCoefficientsStartUnityAndDirty()
{
    QCOMPARE(mMapper->GetCoeff(0).mCoeff, cSurfaceChannelMapper::UNITY_COEFF);
    QCOMPARE(mMapper->GetCoeff(1).mCoeff, cSurfaceChannelMapper::NEGATIVE_UNITY_COEFF);
    QCOMPARE(mMapper->GetCoeff(1023).mCoeff, cSurfaceChannelMapper::UNITY_COEFF);
    QCOMPARE(int(mMapper->GetCoeff(1023).mDirty), 1);
    QCOMPARE(SLONG(COEFF_LOOKUP.GetCoeffS4d27(0)), cSurfaceChannelMapper::UNITY_COEFF);
}

void tst_SurfaceChannelMapper::polarityChangeReprogramsItsSlot_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("output");
    QTest::addColumn<int>("index");
    QTest::newRow("local output 3") << int(cSurfaceOutputPolarity::GROUP_SURFACE) << 3 << 3;
    QTest::newRow("digital output 5") << int(cSurfaceOutputPolarity::GROUP_SURFACE) << 13 << 13;
    QTest::newRow("remote-link output 2") << int(cSurfaceOutputPolarity::GROUP_QSNAKE) << 2 << 580;
    QTest::newRow("I/O module 1 output 0") << int(cSurfaceOutputPolarity::GROUP_PORT_B_FIRST) << 0 << 320;
    QTest::newRow("I/O module 2 output 127") << int(cSurfaceOutputPolarity::GROUP_PORT_B_FIRST) + 1 << 127 << 575;
}

void tst_SurfaceChannelMapper::polarityChangeReprogramsItsSlot()
{
    QFETCH(int, group);
    QFETCH(int, output);
    QFETCH(int, index);
    mMapper->CleanSequenceRAM();
    cSurfaceOutputPolarity& polarity = mMapper->GetOutputPolarity();
    switch (group)
    {
    case cSurfaceOutputPolarity::GROUP_SURFACE:
        polarity.NewSurfaceOutputPolarity(UBYTE(output), true);
        break;
    case cSurfaceOutputPolarity::GROUP_QSNAKE:
        polarity.NewSurfaceQSnakePolarity(UBYTE(output), true);
        break;
    default:
        polarity.NewQSnakePortBPolarity(UBYTE(group - cSurfaceOutputPolarity::GROUP_PORT_B_FIRST), UBYTE(output), true);
        break;
    }
    const cSurfaceChannelMapper::sSequenceRAMSlot& slot = mMapper->GetSequenceRAMSlot(index);
    QCOMPARE(int(slot.mCoeffIndex), 1);
    QCOMPARE(int(slot.mPolarity), 1);
    QCOMPARE(int(slot.mDirty), 1);
    QVERIFY(mMapper->GetSequenceRAMDirty());
    // Its neighbour is untouched.
    QCOMPARE(int(mMapper->GetSequenceRAMSlot(index - 1).mDirty), 0);
}

void tst_SurfaceChannelMapper::storedPolaritySurvivesARestart()
{
    mMapper->GetOutputPolarity().NewSurfaceOutputPolarity(5, true);
    mMapper.reset();
    mStorage.reset();
    mStorage.reset(new cNonVolatileStorageManager(mDir->filePath("sram.bin"), IMAGE_SIZE, false, true));
    mMapper.reset(new cSurfaceChannelMapper(*mStorage));
    QCOMPARE(int(mMapper->GetSequenceRAMSlot(5).mCoeffIndex), 1);
    QCOMPARE(int(mMapper->GetSequenceRAMSlot(5).mPolarity), 1);
    QCOMPARE(int(mMapper->GetSequenceRAMSlot(4).mCoeffIndex), 0);
}

void tst_SurfaceChannelMapper::unhandledPortBSlotChangesNothing()
{
    mMapper->CleanSequenceRAM();
    mMapper->NewSurfaceQSnakePortBPolarity(2, 0);
    QCOMPARE(mTraces->CountErrors("Unhandled Port B Slot Index 2"), 1);
    QVERIFY(!mMapper->GetSequenceRAMDirty());
}

void tst_SurfaceChannelMapper::trimSetsTheInputsCoefficientPair_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("entry");
    QTest::newRow("local input 2") << 0 << 2 << 6;
    QTest::newRow("remote-link input 31") << 1 << 31 << 80;
    QTest::newRow("I/O module 1 input 0") << 2 << 0 << 82;
    QTest::newRow("I/O module 2 input 0") << 2 << 128 << 338;
    QTest::newRow("I/O module 2 input 127") << 2 << 255 << 592;
}

void tst_SurfaceChannelMapper::trimSetsTheInputsCoefficientPair()
{
    QFETCH(int, kind);
    QFETCH(int, input);
    QFETCH(int, entry);
    mMapper->CleanCoeffRAM();
    if (kind == 0)
    {
        mMapper->SetSurfaceInputGain(UBYTE(input), PLUS_6_DB);
    }
    else
    {
        mMapper->SetQSnakeInputGain(UBYTE(input), PLUS_6_DB, kind == 2);
    }
    const SLONG coeff = SLONG(COEFF_LOOKUP.GetCoeffS4d27(PLUS_6_DB));
    QVERIFY(coeff > cSurfaceChannelMapper::UNITY_COEFF);
    QCOMPARE(mMapper->GetCoeff(entry).mCoeff, coeff);
    QCOMPARE(mMapper->GetCoeff(entry + 1).mCoeff, -coeff);
    QCOMPARE(int(mMapper->GetCoeff(entry).mDirty), 1);
    QCOMPARE(int(mMapper->GetCoeff(entry + 1).mDirty), 1);
    QCOMPARE(int(mMapper->GetCoeff(entry - 1).mDirty), 0);
    QCOMPARE(int(mMapper->GetCoeff(entry + 2).mDirty), 0);
    QVERIFY(mMapper->GetCoeffRAMDirty());
}

void tst_SurfaceChannelMapper::sameTrimAgainChangesNothing()
{
    mMapper->SetSurfaceInputGain(2, PLUS_6_DB);
    mMapper->CleanCoeffRAM();
    mMapper->SetSurfaceInputGain(2, PLUS_6_DB);
    QVERIFY(!mMapper->GetCoeffRAMDirty());
    QCOMPARE(int(mMapper->GetCoeff(6).mDirty), 0);
    QCOMPARE(int(mMapper->GetSurfaceInputGain(2)), int(PLUS_6_DB));
}

void tst_SurfaceChannelMapper::firstTrimOfZeroDBChangesNothing()
{
    mMapper->CleanCoeffRAM();
    mMapper->SetSurfaceInputGain(2, 0);
    QVERIFY(!mMapper->GetCoeffRAMDirty());
    QCOMPARE(mMapper->GetCoeff(6).mCoeff, cSurfaceChannelMapper::UNITY_COEFF);
    // The negation is only written with a change, so it keeps unity.
    QCOMPARE(mMapper->GetCoeff(7).mCoeff, cSurfaceChannelMapper::UNITY_COEFF);
}

void tst_SurfaceChannelMapper::trimDuringScenePreviewIsIgnored()
{
    mMapper->CleanCoeffRAM();
    mMapper->SetHardwareOffline(true);
    mMapper->SetSurfaceInputGain(2, PLUS_6_DB);
    mMapper->SetQSnakeInputGain(3, PLUS_6_DB, false);
    QVERIFY(!mMapper->GetCoeffRAMDirty());
    QCOMPARE(mMapper->GetCoeff(6).mCoeff, cSurfaceChannelMapper::UNITY_COEFF);
    QCOMPARE(mMapper->GetCoeff(24).mCoeff, cSurfaceChannelMapper::UNITY_COEFF);

    mMapper->SetHardwareOffline(false);
    mMapper->SetSurfaceInputGain(2, PLUS_6_DB);
    QCOMPARE(mMapper->GetCoeff(6).mCoeff, SLONG(COEFF_LOOKUP.GetCoeffS4d27(PLUS_6_DB)));
}

void tst_SurfaceChannelMapper::trimOutOfRangeIsTracedAndDropped_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<int>("input");
    QTest::newRow("local input 8") << true << 8;
    QTest::newRow("remote-link input 32") << false << 32;
}

void tst_SurfaceChannelMapper::trimOutOfRangeIsTracedAndDropped()
{
    QFETCH(bool, local);
    QFETCH(int, input);
    mMapper->CleanCoeffRAM();
    if (local)
    {
        mMapper->SetSurfaceInputGain(UBYTE(input), PLUS_6_DB);
    }
    else
    {
        mMapper->SetQSnakeInputGain(UBYTE(input), PLUS_6_DB, false);
    }
    QCOMPARE(mTraces->Errors().size(), 1);
    QVERIFY(!mMapper->GetCoeffRAMDirty());
}

void tst_SurfaceChannelMapper::deviceTableQueries_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("inputsPerCard");
    QTest::addColumn<int>("errors");
    QTest::newRow("EX32") << 0 << 4 << 8 << 0;
    QTest::newRow("EX168") << 1 << 2 << 8 << 0;
    QTest::newRow("EX164") << 2 << 2 << 8 << 0;
    QTest::newRow("EX Hub") << 3 << 0 << 0 << 0;
    QTest::newRow("HX4816") << 4 << 4 << 12 << 0;
    QTest::newRow("EX012") << 5 << 1 << 0 << 0;
    QTest::newRow("Ystar") << 8 << 0 << 0 << 0;
    QTest::newRow("none") << 9 << 0 << 0 << 0;
    QTest::newRow("unknown") << 12 << 0 << 0 << 2;
}

void tst_SurfaceChannelMapper::deviceTableQueries()
{
    QFETCH(int, type);
    QFETCH(int, cards);
    QFETCH(int, inputsPerCard);
    QFETCH(int, errors);
    const auto productType = cQSnakeStatusManager::eAudioRackProductType(type);
    QCOMPARE(int(cQSnakeStatusManager::GetNumberOfCards(productType)), cards);
    QCOMPARE(int(cQSnakeStatusManager::GetNumberOfInputsPerCard(productType)), inputsPerCard);
    QCOMPARE(mTraces->CountErrors(QString("Unhandled eAudioRackProductType %1").arg(type)), errors);
}

void tst_SurfaceChannelMapper::unknownProductTypeResetsNothing()
{
    SetQSnakeTrims(false, 0, 32, PLUS_6_DB);
    mMapper->CleanCoeffRAM();
    sQSnakeDeviceStatus status;
    status.mProductType = 200;
    mMapper->QSnakeDeviceStatusChanged(cQSnakeStatusManager::SURFACE_QSNAKE, status);
    QVERIFY(!mMapper->GetCoeffRAMDirty());
    QCOMPARE(mTraces->CountErrors("Unhandled eAudioRackProductType 200"), 2);
}

void tst_SurfaceChannelMapper::cardsWithoutDigitalAssistanceRunAtUnity()
{
    SetQSnakeTrims(false, 0, 32, PLUS_6_DB);
    mMapper->CleanCoeffRAM();
    // An EX32: four cards of eight inputs; card 1 has digitally assisted preamps.
    sQSnakeDeviceStatus status;
    status.mProductType = cQSnakeStatusManager::EX32;
    const UBYTE cards[sQSnakeDeviceStatus::MAX_CARDS] = {7, 1, 7, 7};
    std::copy(cards, cards + sQSnakeDeviceStatus::MAX_CARDS, status.mCardID);
    mMapper->QSnakeDeviceStatusChanged(cQSnakeStatusManager::SURFACE_QSNAKE, status);

    const SLONG trimmed = SLONG(COEFF_LOOKUP.GetCoeffS4d27(PLUS_6_DB));
    for (int input = 0; input < 32; ++input)
    {
        const bool assisted = input >= 8 && input < 16;
        const int entry = cSurfaceChannelMapper::START_OF_QSNAKE_COEFFS + 2 * input;
        QCOMPARE(mMapper->GetCoeff(entry).mCoeff, assisted ? trimmed : cSurfaceChannelMapper::UNITY_COEFF);
        QCOMPARE(mMapper->GetCoeff(entry + 1).mCoeff,
                 assisted ? -trimmed : cSurfaceChannelMapper::NEGATIVE_UNITY_COEFF);
        QCOMPARE(int(mMapper->GetQSnakeInputGain(UBYTE(input), false)), assisted ? int(PLUS_6_DB) : 0);
    }
    QVERIFY(mMapper->GetCoeffRAMDirty());
}

void tst_SurfaceChannelMapper::secondSlotsCardsResetOnlyTheirOwnTrims()
{
    // Both slots fully trimmed; a card change in the second slot must leave the
    // first slot's upper inputs alone.
    SetQSnakeTrims(true, 0, 256, PLUS_6_DB);
    sQSnakeDeviceStatus status;
    status.mProductType = cQSnakeStatusManager::EX168;
    status.mCardID[0] = 7;
    status.mCardID[1] = 7;
    status.mInputOffset = 64;
    mMapper->QSnakeDeviceStatusChanged(cQSnakeStatusManager::SURFACE_PORTB_2, status);

    const SLONG trimmed = SLONG(COEFF_LOOKUP.GetCoeffS4d27(PLUS_6_DB));
    for (int index = 0; index < 256; ++index)
    {
        const bool reset = index >= 128 + 64 && index < 128 + 80;
        const int entry = cSurfaceChannelMapper::START_OF_PORT_B_QSNAKE_COEFFS + 2 * index;
        QCOMPARE(mMapper->GetCoeff(entry).mCoeff, reset ? cSurfaceChannelMapper::UNITY_COEFF : trimmed);
    }
}

void tst_SurfaceChannelMapper::deviceOffsetBeyondThePortIsDropped()
{
    SetQSnakeTrims(true, 0, 256, PLUS_6_DB);
    mMapper->CleanCoeffRAM();
    sQSnakeDeviceStatus status;
    status.mProductType = cQSnakeStatusManager::EX168;
    status.mInputOffset = 120;
    mMapper->QSnakeDeviceStatusChanged(cQSnakeStatusManager::SURFACE_PORTB_1, status);

    // Inputs 120-127 of the first slot are reset, 128-135 would be the second slot's.
    const SLONG trimmed = SLONG(COEFF_LOOKUP.GetCoeffS4d27(PLUS_6_DB));
    const int first = cSurfaceChannelMapper::START_OF_PORT_B_QSNAKE_COEFFS;
    QCOMPARE(mMapper->GetCoeff(first + 2 * 127).mCoeff, cSurfaceChannelMapper::UNITY_COEFF);
    QCOMPARE(mMapper->GetCoeff(first + 2 * 128).mCoeff, trimmed);
    QCOMPARE(mTraces->CountErrors("QSnake input 128 out of range"), 1);
    QCOMPARE(mTraces->CountErrors("out of range"), 8);
}

void tst_SurfaceChannelMapper::unhandledLocationIsTraced()
{
    mMapper->CleanCoeffRAM();
    sQSnakeDeviceStatus status;
    mMapper->QSnakeDeviceStatusChanged(cQSnakeStatusManager::MIXRACK_PORTB_1, status);
    QCOMPARE(mTraces->CountErrors("Unhandled QSnakeLocation 1"), 1);
    QVERIFY(!mMapper->GetCoeffRAMDirty());
}

void tst_SurfaceChannelMapper::driverRegistersAndMarksTheModelWrittenWithADevice()
{
    mMapper.reset();
    QBuffer board;
    board.open(QIODevice::ReadWrite);
    cUSBManager manager("/dev/null-surface-audio", "1.0");
    manager.SetDevice(&board);
    {
        cSurfaceChannelMapperUSBDriver driver(&manager, *mStorage, nullptr, nullptr);
        QCOMPARE(manager.GetDriverCount(), 1);
        QCOMPARE(int(manager.GetDriverEntry(0).mPriority), int(cSurfaceChannelMapperUSBDriver::USB_PRIORITY));
        QVERIFY(!driver.GetUpdateRequested());
        cSurfaceChannelMapper* mapper = driver.GetChannelMapper();
        QVERIFY(!mapper->GetCoeffRAMDirty());
        QVERIFY(!mapper->GetSequenceRAMDirty());
        QCOMPARE(int(mapper->GetSequenceRAMSlot(0).mDirty), 0);
        QCOMPARE(int(mapper->GetCoeff(0).mDirty), 0);
        // Nothing is sent to the board.
        QCOMPARE(board.size(), 0);
    }
    QCOMPARE(manager.GetDriverCount(), 0);
    manager.SetDevice(nullptr);
}

void tst_SurfaceChannelMapper::driverWithoutADeviceLeavesTheModelDirty()
{
    mMapper.reset();
    cUSBManager manager("/dev/null-surface-audio", "1.0");
    cSurfaceChannelMapperUSBDriver driver(&manager, *mStorage, nullptr, nullptr);
    QVERIFY(!manager.HasDevice());
    QVERIFY(driver.GetUpdateRequested());
    QVERIFY(driver.GetChannelMapper()->GetSequenceRAMDirty());
}

CZ_TEST_GUILESS_MAIN(tst_SurfaceChannelMapper)
#include "tst_SurfaceChannelMapper.moc"
