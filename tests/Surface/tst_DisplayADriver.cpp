#include "ReridOdo/Core/USBManager.h"
#include "Surface/Core/DisplayADriver.h"

#include "TestMain.h"
#include "TraceCapture.h"

#include <QIODevice>
#include <QVector>
#include <memory>

namespace
{
constexpr UBYTE BOARD = 0x21;
constexpr int EYEBROW_PAGE = 3;
constexpr UBYTE SEGMENT = 0x04;
constexpr UBYTE BASE_LINE = 0x08;
constexpr int CENTRE_MARK = 24;
constexpr int UPPER_MARK = 34;

// Keeps every write apart, as the board's SPI frames are.
class cFrameRecordingDevice : public QIODevice
{
public:
    cFrameRecordingDevice() { open(QIODevice::WriteOnly); }
    QVector<QByteArray> mFrames;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        mFrames.append(QByteArray(data, int(length)));
        return length;
    }
};

QByteArray Prefix()
{
    return QByteArray::fromHex("00000200000000") + char(BOARD) + QByteArray::fromHex("c900");
}

int SegmentColumn(int segment)
{
    return segment <= 15 ? 8 + segment : (segment <= 24 ? 9 + segment : 10 + segment);
}

UBYTE Pixel(const cDisplayADriver& driver, UBYTE display, int page, int column)
{
    return driver.GetBitmap(display)[page * cDisplayADriver::COLUMNS + column];
}

QVector<int> LitSegments(const cDisplayADriver& driver, UBYTE display)
{
    QVector<int> lit;
    for (int segment = 0; segment < 31; ++segment)
    {
        if (Pixel(driver, display, EYEBROW_PAGE, SegmentColumn(segment)) & SEGMENT)
        {
            lit.append(segment);
        }
    }
    return lit;
}

QVector<int> Range(int first, int last)
{
    QVector<int> range;
    for (int segment = first; segment <= last; ++segment)
    {
        range.append(segment);
    }
    return range;
}

QByteArray Bitmap(const cDisplayADriver& driver, UBYTE display)
{
    return QByteArray(reinterpret_cast<const char*>(driver.GetBitmap(display)), cDisplayADriver::BITMAP_SIZE);
}

enum eEyebrowDrawing
{
    DRAW_LEV,
    DRAW_GAIN,
    DRAW_TRIM,
    DRAW_PAN,
    DRAW_AMM,
    DRAW_GENERIC,
    DRAW_STEREO_WIDTH,
    DRAW_OFF
};

void Draw(cDisplayADriver& driver, UBYTE display, int drawing, UBYTE value)
{
    switch (drawing)
    {
    case DRAW_LEV:
        driver.ShowLev(display, value);
        break;
    case DRAW_GAIN:
        driver.ShowGain(display, value);
        break;
    case DRAW_TRIM:
        driver.ShowTrim(display, value);
        break;
    case DRAW_PAN:
        driver.ShowPan(display, value);
        break;
    case DRAW_AMM:
        driver.ShowAMM(display, value);
        break;
    case DRAW_GENERIC:
        driver.ShowGeneric(display, value);
        break;
    case DRAW_STEREO_WIDTH:
        driver.ShowStereoWidth(display, value);
        break;
    default:
        driver.EyebrowOff(display);
        break;
    }
}
} // namespace

class tst_DisplayADriver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constructionInitialisesBothControllersAndSendsEveryPage();
    void eyebrowDrawings_data();
    void eyebrowDrawings();
    void eyebrowOfAnOddDisplayIsOneFrameAtColumn55();
    void iconChangeSendsOneDataByte();
    void oneActionPerDisplayPerCall();
    void contrastIsClampedAndSentToBothControllers_data();
    void contrastIsClampedAndSentToBothControllers();
    void disabledDisplaysKeepTheirDataPending();
    void textIsDrawnInItsArea();
    void textIsCutToWholeCharacters();
    void textShiftedDownSpillsIntoTheNextPage();
    void textBelowItsAreaIsRefused_data();
    void textBelowItsAreaIsRefused();
    void offsetPastTheAreaDrawsNothing_data();
    void offsetPastTheAreaDrawsNothing();
    void diagnosticModeRestoresTheBitmaps();
    void invalidActionsAreTraced();
    void resetPulsesTheResetPin();
    void destructionSwitchesTheDisplaysOff();

private:
    QVector<QByteArray> Flush();

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cFrameRecordingDevice> mDevice;
    std::unique_ptr<cUSBManager> mManager;
    std::unique_ptr<cDisplayADriver> mDriver;
};

void tst_DisplayADriver::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mDevice = std::make_unique<cFrameRecordingDevice>();
    mManager = std::make_unique<cUSBManager>("Display Test", "Version 1.0");
    mManager->SetDevice(mDevice.get(), "Version 1.0");
    mDriver = std::make_unique<cDisplayADriver>(mManager.get(), BOARD);
}

void tst_DisplayADriver::cleanup()
{
    mDriver.reset();
    mManager.reset();
    mDevice.reset();
    mTraces.reset();
}

// What one transfer cycle sends.
QVector<QByteArray> tst_DisplayADriver::Flush()
{
    mDevice->mFrames.clear();
    mManager->USBStart();
    return mDevice->mFrames;
}

void tst_DisplayADriver::constructionInitialisesBothControllersAndSendsEveryPage()
{
    const QVector<QByteArray> frames = mDevice->mFrames;
    QCOMPARE(frames.size(), 2 + 4 * 5);
    const QByteArray initialisation = QByteArray::fromHex("0e242fc4ea81adaf85f13ff212f337");
    QCOMPARE(frames[0], Prefix() + char(0) + initialisation);
    QCOMPARE(frames[1], Prefix() + char(2) + initialisation);
    // Display 0 page 1, then display 1 page 1 from column 47.
    QCOMPARE(frames[2], Prefix() + QByteArray::fromHex("0003b10010") + QByteArray(48, '\0'));
    QCOMPARE(frames[7].mid(10, 5), QByteArray::fromHex("0103b10f12"));
    QVERIFY(mDriver->GetEnabled());
    QCOMPARE(int(mDriver->GetContrast()), int(cDisplayADriver::DEFAULT_CONTRAST));
    QVERIFY(Flush().isEmpty());
}

void tst_DisplayADriver::eyebrowDrawings_data()
{
    QTest::addColumn<int>("drawing");
    QTest::addColumn<int>("value");
    QTest::addColumn<QVector<int>>("segments");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<bool>("upper");
    QTest::newRow("level 14") << int(DRAW_LEV) << 14 << Range(0, 14) << false << true;
    QTest::newRow("level 15") << int(DRAW_LEV) << 15 << Range(0, 15) << true << true;
    QTest::newRow("level 0") << int(DRAW_LEV) << 0 << Range(0, 0) << false << true;
    QTest::newRow("level 40 lights all") << int(DRAW_LEV) << 40 << Range(0, 30) << true << true;
    QTest::newRow("gain 24") << int(DRAW_GAIN) << 24 << Range(0, 24) << true << true;
    QTest::newRow("gain 23") << int(DRAW_GAIN) << 23 << Range(0, 23) << true << false;
    QTest::newRow("trim 10") << int(DRAW_TRIM) << 10 << Range(0, 10) << false << false;
    QTest::newRow("pan centre") << int(DRAW_PAN) << 15 << QVector<int>{15} << false << false;
    QTest::newRow("pan 24") << int(DRAW_PAN) << 24 << QVector<int>{24} << true << true;
    QTest::newRow("pan 3") << int(DRAW_PAN) << 3 << QVector<int>{3} << true << false;
    QTest::newRow("pan beyond the bar") << int(DRAW_PAN) << 31 << QVector<int>{} << true << false;
    QTest::newRow("DRAW_AMM centre") << int(DRAW_AMM) << 15 << QVector<int>{15} << false << false;
    QTest::newRow("generic centre") << int(DRAW_GENERIC) << 15 << QVector<int>{15} << true << false;
    QTest::newRow("generic 24") << int(DRAW_GENERIC) << 24 << QVector<int>{24} << false << true;
    QTest::newRow("generic 2") << int(DRAW_GENERIC) << 2 << QVector<int>{2} << false << false;
    QTest::newRow("width 0") << int(DRAW_STEREO_WIDTH) << 0 << QVector<int>{15} << false << false;
    QTest::newRow("width 17") << int(DRAW_STEREO_WIDTH) << 17 << Range(7, 23) << true << false;
    QTest::newRow("width 18") << int(DRAW_STEREO_WIDTH) << 18 << Range(6, 24) << true << true;
    QTest::newRow("width 30") << int(DRAW_STEREO_WIDTH) << 30 << Range(0, 30) << true << true;
    QTest::newRow("width 200 stays on the bar") << int(DRAW_STEREO_WIDTH) << 200 << Range(0, 30) << true << true;
    QTest::newRow("off") << int(DRAW_OFF) << 0 << QVector<int>{} << false << false;
}

void tst_DisplayADriver::eyebrowDrawings()
{
    QFETCH(int, drawing);
    QFETCH(int, value);
    QFETCH(QVector<int>, segments);
    QFETCH(bool, centre);
    QFETCH(bool, upper);
    // Over a full bar, so every drawing must clear what it does not light.
    mDriver->ShowLev(2, 30);
    mDriver->SetIcon(2, cDisplayADriver::LCD_ICON_ON, true);
    Draw(*mDriver, 2, drawing, UBYTE(value));

    QCOMPARE(LitSegments(*mDriver, 2), segments);
    QCOMPARE(bool(Pixel(*mDriver, 2, EYEBROW_PAGE, CENTRE_MARK) & SEGMENT), centre);
    QCOMPARE(bool(Pixel(*mDriver, 2, EYEBROW_PAGE, UPPER_MARK) & SEGMENT), upper);
    for (int segment = 0; segment < 31; ++segment)
    {
        QCOMPARE(bool(Pixel(*mDriver, 2, EYEBROW_PAGE, SegmentColumn(segment)) & BASE_LINE), drawing != DRAW_OFF);
    }
    QVERIFY(!(Pixel(*mDriver, 2, EYEBROW_PAGE, CENTRE_MARK) & BASE_LINE));
    // The icons on the same page stay.
    QCOMPARE(int(Pixel(*mDriver, 2, EYEBROW_PAGE, 10) & 0x03), 0x02);
    QVERIFY(mDriver->IsDataActionPending(2, cDisplayADriver::LCD_DATA_EYEBROW));
}

void tst_DisplayADriver::eyebrowOfAnOddDisplayIsOneFrameAtColumn55()
{
    mDriver->ShowLev(1, 14);
    const QVector<QByteArray> frames = Flush();
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].left(15), Prefix() + QByteArray::fromHex("0103b30713"));
    QCOMPARE(frames[0].size(), 15 + 33);
    QCOMPARE(frames[0].mid(15), Bitmap(*mDriver, 1).mid(EYEBROW_PAGE * 48 + 8, 33));
    // Segment 0 at column 8 carries base line and segment; the centre mark is dark.
    QCOMPARE(UBYTE(frames[0][15]), UBYTE(BASE_LINE | SEGMENT));
    QCOMPARE(UBYTE(frames[0][15 + CENTRE_MARK - 8]), UBYTE(0));
    QCOMPARE(UBYTE(frames[0][15 + UPPER_MARK - 8]), UBYTE(SEGMENT));
}

void tst_DisplayADriver::iconChangeSendsOneDataByte()
{
    mDriver->SetIcon(2, cDisplayADriver::LCD_ICON_ON, true);
    QVector<QByteArray> frames = Flush();
    QCOMPARE(frames, QVector<QByteArray>{Prefix() + QByteArray::fromHex("0203b30a1002")});

    mDriver->SetDCA(3, true);
    QVERIFY(mDriver->GetDCA(3));
    frames = Flush();
    // Column 42 of an odd display is controller column 89.
    QCOMPARE(frames, QVector<QByteArray>{Prefix() + QByteArray::fromHex("0303b3091501")});
    mDriver->SetDCA(3, false);
    QCOMPARE(Flush(), QVector<QByteArray>{Prefix() + QByteArray::fromHex("0303b3091500")});
}

void tst_DisplayADriver::oneActionPerDisplayPerCall()
{
    mDriver->SetIcon(0, cDisplayADriver::LCD_ICON_PRE, true);
    mDriver->ShowPan(0, 3);
    mDriver->ShowPan(3, 3);
    mDevice->mFrames.clear();
    QVERIFY(mDriver->USBSetup());
    // The lowest action of each dirty display: display 0's icon, display 3's eyebrow.
    QCOMPARE(mDevice->mFrames.size(), 2);
    QCOMPARE(mDevice->mFrames[0].mid(10, 5), QByteArray::fromHex("0003b30512"));
    QCOMPARE(mDevice->mFrames[1].mid(10, 5), QByteArray::fromHex("0303b30713"));
    QVERIFY(mDriver->USBSetup());
    QCOMPARE(mDevice->mFrames.size(), 3);
    QCOMPARE(mDevice->mFrames[2].mid(10, 5), QByteArray::fromHex("0003b30810"));
    QVERIFY(!mDriver->USBSetup());
}

void tst_DisplayADriver::contrastIsClampedAndSentToBothControllers_data()
{
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("stored");
    QTest::newRow("above") << 250 << 198;
    QTest::newRow("197") << 197 << 197;
    QTest::newRow("below") << 10 << 148;
    QTest::newRow("149") << 149 << 149;
}

void tst_DisplayADriver::contrastIsClampedAndSentToBothControllers()
{
    QFETCH(int, contrast);
    QFETCH(int, stored);
    mDriver->SetContrast(UBYTE(contrast));
    QCOMPARE(int(mDriver->GetContrast()), stored);
    QVERIFY(mDriver->IsConfigActionPending(cDisplayADriver::LCD_CONFIG_CONTRAST));
    const QByteArray command = QByteArray::fromHex("0281") + char(stored);
    QCOMPARE(Flush(), (QVector<QByteArray>{Prefix() + char(0) + command, Prefix() + char(2) + command}));

    // The same contrast again raises nothing.
    mDriver->SetContrast(UBYTE(stored));
    QVERIFY(!mDriver->IsConfigActionPending(cDisplayADriver::LCD_CONFIG_CONTRAST));
}

void tst_DisplayADriver::disabledDisplaysKeepTheirDataPending()
{
    mDevice->mFrames.clear();
    mDriver->SetEnabled(false);
    QCOMPARE(mDevice->mFrames,
             (QVector<QByteArray>{Prefix() + QByteArray::fromHex("0001ae"), Prefix() + QByteArray::fromHex("0201ae")}));
    mDriver->SetText(0, cDisplayADriver::LCD_RECT_TOP, "Kick", 0, 0);
    QVERIFY(Flush().isEmpty());
    QVERIFY(mDriver->IsDataActionPending(0, cDisplayADriver::LCD_DATA_RECT_TOP));

    mDevice->mFrames.clear();
    mDriver->SetEnabled(true);
    QCOMPARE(mDevice->mFrames.size(), 3);
    QCOMPARE(mDevice->mFrames[1], Prefix() + QByteArray::fromHex("0201af"));
    // Area 0: page 1, columns 5 to 37.
    QCOMPARE(mDevice->mFrames[2].mid(10, 5), QByteArray::fromHex("0003b10510"));
    QCOMPARE(mDevice->mFrames[2].size(), 15 + 33);
}

void tst_DisplayADriver::textIsDrawnInItsArea()
{
    mDriver->SetText(0, cDisplayADriver::LCD_RECT_MAIN, "A", 0, 0);
    const QByteArray page2 = Bitmap(*mDriver, 0).mid(2 * 48, 48);
    QCOMPARE(page2.mid(5, 6), QByteArray::fromHex("7e0909097e00"));
    QCOMPARE(page2.count('\0'), 48 - 5);
    const QVector<QByteArray> frames = Flush();
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].mid(10, 5), QByteArray::fromHex("0003b20510"));
    QCOMPARE(frames[0].mid(15), page2.mid(5, 39));

    // A new text replaces the old one.
    mDriver->SetText(0, cDisplayADriver::LCD_RECT_MAIN, "", 0, 0);
    QCOMPARE(Bitmap(*mDriver, 0), QByteArray(cDisplayADriver::BITMAP_SIZE, '\0'));
}

void tst_DisplayADriver::textIsCutToWholeCharacters()
{
    // Area 1 has room for (43 - 5) / 6 = 6 characters.
    mDriver->SetText(0, cDisplayADriver::LCD_RECT_MAIN, "MMMMMMMM", 0, 0);
    const QByteArray page2 = Bitmap(*mDriver, 0).mid(2 * 48, 48);
    QCOMPARE(page2.mid(5 + 5 * 6, 5), page2.mid(5, 5));
    QCOMPARE(page2.mid(5 + 6 * 6), QByteArray(48 - 41, '\0'));
}

void tst_DisplayADriver::textShiftedDownSpillsIntoTheNextPage()
{
    // Area 2 starts at bit 4 of page 3; the glyph's lower rows fall into page 4.
    mDriver->SetIcon(0, cDisplayADriver::LCD_ICON_STEREO, true);
    mDriver->SetText(0, cDisplayADriver::LCD_RECT_ROTARY, "A", 0, 0);
    QCOMPARE(int(Pixel(*mDriver, 0, 3, 0)), (0x7E << 4) & 0xF0);
    QCOMPARE(int(Pixel(*mDriver, 0, 4, 0)), (0x7E >> 4) & 0x3F);
    QCOMPARE(int(Pixel(*mDriver, 0, 3, 6)), 0x01);
    // Shifted into the second page only.
    mDriver->SetText(0, cDisplayADriver::LCD_RECT_ROTARY, "A", 0, 5);
    QCOMPARE(int(Pixel(*mDriver, 0, 3, 0)), 0);
    QCOMPARE(int(Pixel(*mDriver, 0, 4, 0)), (0x7E << 1) & 0x3F);
    QCOMPARE(int(Pixel(*mDriver, 0, 3, 6)), 0x01);
    const QVector<QByteArray> frames = Flush();
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames[1].mid(10, 5), QByteArray::fromHex("0003b30010"));
    QCOMPARE(frames[2].mid(10, 5), QByteArray::fromHex("0003b40010"));
    QCOMPARE(frames[2].size(), 15 + 47);
}

void tst_DisplayADriver::textBelowItsAreaIsRefused_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("yOffset");
    QTest::newRow("one-page area") << int(cDisplayADriver::LCD_RECT_TOP) << 8;
    QTest::newRow("two-page area") << int(cDisplayADriver::LCD_RECT_BOTTOM) << 10;
}

void tst_DisplayADriver::textBelowItsAreaIsRefused()
{
    QFETCH(int, area);
    QFETCH(int, yOffset);
    mDriver->SetText(1, UBYTE(area), "Vox", 0, 0);
    QVERIFY(Bitmap(*mDriver, 1) != QByteArray(cDisplayADriver::BITMAP_SIZE, '\0'));
    mDriver->SetText(1, UBYTE(area), "Vox", 0, UBYTE(yOffset));
    QCOMPARE(mTraces->CountErrors("YOffset too large. Text out of LCD Rect bounds."), 1);
    QCOMPARE(Bitmap(*mDriver, 1), QByteArray(cDisplayADriver::BITMAP_SIZE, '\0'));
    QVERIFY(!Flush().isEmpty());
}

void tst_DisplayADriver::offsetPastTheAreaDrawsNothing_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("xOffset");
    QTest::newRow("area 3, just past") << int(cDisplayADriver::LCD_RECT_BOTTOM) << 27;
    QTest::newRow("area 3, far past") << int(cDisplayADriver::LCD_RECT_BOTTOM) << 40;
    QTest::newRow("area 0, the largest offset") << int(cDisplayADriver::LCD_RECT_TOP) << 255;
}

// An offset beyond the area leaves no room: nothing is drawn, here or on the
// other displays whose bitmaps follow this one.
void tst_DisplayADriver::offsetPastTheAreaDrawsNothing()
{
    QFETCH(int, area);
    QFETCH(int, xOffset);
    const QByteArray text(200, 'W');
    mDriver->SetText(3, UBYTE(area), text.constData(), UBYTE(xOffset), 0);
    for (UBYTE display = 0; display < cDisplayADriver::NUMBER_OF_DISPLAYS; ++display)
    {
        QCOMPARE(Bitmap(*mDriver, display), QByteArray(cDisplayADriver::BITMAP_SIZE, '\0'));
    }
}

void tst_DisplayADriver::diagnosticModeRestoresTheBitmaps()
{
    mDriver->SetText(0, cDisplayADriver::LCD_RECT_MAIN, "Bass", 0, 0);
    mDriver->ShowGain(3, 20);
    Flush();
    QVector<QByteArray> before;
    for (UBYTE display = 0; display < cDisplayADriver::NUMBER_OF_DISPLAYS; ++display)
    {
        before.append(Bitmap(*mDriver, display));
    }
    mDriver->SetDiagnosticMode(true, true);
    QCOMPARE(Bitmap(*mDriver, 2).mid(48), QByteArray(5 * 48, char(0xFF)));
    // Every area, icon and eyebrow of every display: 14 frames a display.
    QCOMPARE(Flush().size(), 4 * 14);

    mDriver->SetDiagnosticMode(false, false);
    for (UBYTE display = 0; display < cDisplayADriver::NUMBER_OF_DISPLAYS; ++display)
    {
        QCOMPARE(Bitmap(*mDriver, display), before[display]);
        QVERIFY(mDriver->IsDataActionPending(display, cDisplayADriver::LCD_DATA_RECT_BOTTOM));
    }
    QCOMPARE(Flush().size(), 4 * 14);
}

void tst_DisplayADriver::invalidActionsAreTraced()
{
    mDriver->SetWriteConfigAction(4);
    mDriver->SetWriteDataAction(0, 12);
    mDriver->SetIcon(0, cDisplayADriver::NUMBER_OF_ICONS, true);
    mDriver->SetText(4, 0, "x", 0, 0);
    QCOMPARE(mTraces->CountErrors("Invalid LCD Config Action"), 1);
    QCOMPARE(mTraces->CountErrors("Invalid LCD Data Action"), 1);
    QCOMPARE(mTraces->Errors().size(), 4);
    QVERIFY(Flush().isEmpty());
    mDriver->SetWriteDataAction(1, cDisplayADriver::LCD_DATA_FIRST_ICON + 6);
    QCOMPARE(Flush(), QVector<QByteArray>{Prefix() + QByteArray::fromHex("0103b3061500")});
}

void tst_DisplayADriver::resetPulsesTheResetPin()
{
    mDevice->mFrames.clear();
    mDriver->SetDisplayResetAction();
    QCOMPARE(mDevice->mFrames,
             (QVector<QByteArray>{QByteArray::fromHex("00050b0b00"), QByteArray::fromHex("00050b0b01")}));
}

void tst_DisplayADriver::destructionSwitchesTheDisplaysOff()
{
    mDevice->mFrames.clear();
    mDriver.reset();
    QCOMPARE(mDevice->mFrames,
             (QVector<QByteArray>{Prefix() + QByteArray::fromHex("0001ae"), Prefix() + QByteArray::fromHex("0201ae")}));
    QCOMPARE(mManager->GetDriverCount(), 0);
}

CZ_TEST_GUILESS_MAIN(tst_DisplayADriver)
#include "tst_DisplayADriver.moc"
