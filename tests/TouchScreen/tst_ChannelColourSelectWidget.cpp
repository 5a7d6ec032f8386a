#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TestMain.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TraceCapture.h"

#include <QSignalSpy>

Q_DECLARE_METATYPE(eLCDBacklightColours)

class tst_ChannelColourSelectWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<eLCDBacklightColours>("eLCDBacklightColours"); }

    void selectingAColourReportsItAndMovesTheGlow()
    {
        cChannelColourSelectWidget widget(nullptr);
        QSignalSpy changed(&widget, &cChannelColourSelectWidget::ColourSelectionChanged);
        QSignalSpy user(&widget, &cChannelColourSelectWidget::UserColourSelection);
        widget.SetSelectedColour(LCD_BACKLIGHT_YELLOW);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<eLCDBacklightColours>(), LCD_BACKLIGHT_YELLOW);
        QCOMPARE(widget.GetSelectedColour(), LCD_BACKLIGHT_YELLOW);
        QCOMPARE(Glowing(widget), QList<int>{3});
        QCOMPARE(widget.GetButton(3)->GetStateProperty(), 1u);
        widget.SetSelectedColour(LCD_BACKLIGHT_PURPLE);
        QCOMPARE(Glowing(widget), QList<int>{5});
        QCOMPARE(widget.GetButton(3)->GetStateProperty(), 0u);
        QCOMPARE(user.size(), 0);
    }

    // Colours come from peers: one outside 0 to 7 selects nothing.
    void colourOutOfRangeSelectsNothingAndIsTraced_data()
    {
        QTest::addColumn<int>("colour");
        QTest::newRow("8") << 8;
        QTest::newRow("-1") << -1;
        QTest::newRow("large") << 1000;
    }
    void colourOutOfRangeSelectsNothingAndIsTraced()
    {
        QFETCH(int, colour);
        cTraceCapture traces;
        cChannelColourSelectWidget widget(nullptr);
        widget.SetSelectedColour(LCD_BACKLIGHT_RED);
        QSignalSpy changed(&widget, &cChannelColourSelectWidget::ColourSelectionChanged);
        widget.SetSelectedColour(eLCDBacklightColours(colour));
        QCOMPARE(changed.size(), 0);
        QCOMPARE(Glowing(widget), QList<int>());
        for (int index = 0; index < cChannelColourSelectWidget::NUMBER_OF_COLOURS; ++index)
        {
            QCOMPARE(widget.GetButton(index)->GetStateProperty(), 0u);
        }
        QCOMPARE(traces.CountErrors(QStringLiteral("Channel colour %1 out of range").arg(colour)), 1);
        // The same colour as before lights its button again.
        widget.SetSelectedColour(LCD_BACKLIGHT_RED);
        QCOMPARE(widget.GetButton(1)->GetStateProperty(), 1u);
        QCOMPARE(Glowing(widget), QList<int>{1});
    }

    void aPressOnAButtonIsAUserSelection()
    {
        cChannelColourSelectWidget widget(nullptr);
        widget.resize(355, 40);
        widget.show();
        QSignalSpy changed(&widget, &cChannelColourSelectWidget::ColourSelectionChanged);
        QSignalSpy user(&widget, &cChannelColourSelectWidget::UserColourSelection);
        cSwitchWidget* button = widget.GetButton(6);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(user.size(), 1);
        QCOMPARE(user.at(0).at(0).value<eLCDBacklightColours>(), LCD_BACKLIGHT_CYAN);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<eLCDBacklightColours>(), LCD_BACKLIGHT_CYAN);
    }

    void buttonsAreLaidOutWithTenPixelMargins()
    {
        cChannelColourSelectWidget widget(nullptr);
        widget.resize(355, 40);
        widget.show();
        for (int index = 0; index < 3; ++index)
        {
            QCOMPARE(widget.GetButton(index)->geometry(), QRect(10 + 42 * index, 10, 37, 20));
        }
        QCOMPARE(widget.GetButton(7)->geometry().x(), 10 + 42 * 7);
    }

    void buttonSizeFixesTheWidget()
    {
        cChannelColourSelectWidget widget(nullptr);
        widget.SetButtonSize(40);
        widget.show();
        QCOMPARE(widget.size(), QSize(375, 60));
        QCOMPARE(widget.GetButton(0)->size(), QSize(int((375 - 55) / 8), 40));
        QCOMPARE(widget.minimumSizeHint(), QSize(355, 40));
    }

    void noColourIsDrawnGrey()
    {
        cChannelColourSelectWidget widget(nullptr);
        widget.resize(355, 40);
        widget.show();
        const QImage image = widget.GetButton(0)->GetSwitchImages()->GetUpPixmap(0);
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(45, 45, 45));
        const QImage red = widget.GetButton(1)->GetSwitchImages()->GetUpPixmap(1);
        QCOMPARE(red.pixelColor(red.width() / 2, red.height() / 2), QColor(186, 49, 59));
    }

private:
    static QList<int> Glowing(const cChannelColourSelectWidget& widget)
    {
        QList<int> glowing;
        for (int index = 0; index < cChannelColourSelectWidget::NUMBER_OF_COLOURS; ++index)
        {
            if (widget.IsGlowing(index))
            {
                glowing.append(index);
            }
        }
        return glowing;
    }
};

CZ_TEST_MAIN(tst_ChannelColourSelectWidget)
#include "tst_ChannelColourSelectWidget.moc"
