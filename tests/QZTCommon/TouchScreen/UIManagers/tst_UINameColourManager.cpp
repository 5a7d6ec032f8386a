#include "QZTCommon/TouchScreen/UIManagers/UINameColourManager.h"

#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/TouchScreen/UIManagers/ColourChangeListener.h"
#include "QZTCommon/TouchScreen/UIManagers/NameChangeListener.h"

#include "TestMain.h"

#include <functional>

namespace
{
// Keeps what it is told; may run a step of its own from inside a callback.
class cRecordingListener : public cNameChangeListener, public cColourChangeListener
{
public:
    void NameChanged(sChannelStripKey key, QString name) override
    {
        mNames.append(QStringLiteral("%1/%2 %3").arg(key.mChannelStripType).arg(key.mChannelStripTypeNumber).arg(name));
        if (mOnName)
        {
            mOnName();
        }
    }
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override
    {
        mColours.append(
            QStringLiteral("%1/%2 %3").arg(key.mChannelStripType).arg(key.mChannelStripTypeNumber).arg(int(colour)));
    }

    QStringList mNames;
    QStringList mColours;
    std::function<void()> mOnName;
};

const sChannelStripKey INPUT_3(INPUT_CHANNEL, 3);
const sChannelStripKey INPUT_4(INPUT_CHANNEL, 4);
} // namespace

class tst_UINameColourManager : public QObject
{
    Q_OBJECT

private slots:
    void listenersHearOnlyTheirOwnStrip()
    {
        cUINameColourManager names;
        cRecordingListener three;
        cRecordingListener four;
        names.ListenToNameChanges(&three, INPUT_3);
        names.ListenToColourChanged(&three, INPUT_3);
        names.ListenToNameChanges(&four, INPUT_4);
        // Listening twice still tells once.
        names.ListenToNameChanges(&four, INPUT_4);
        names.SetName(INPUT_4, QStringLiteral("Kick"));
        names.SetColour(INPUT_3, LCD_BACKLIGHT_BLUE);
        QCOMPARE(three.mNames, QStringList());
        QCOMPARE(three.mColours, QStringList{"1/3 4"});
        QCOMPARE(four.mNames, QStringList{"1/4 Kick"});
        QCOMPARE(names.GetQColor(INPUT_3), CHANNEL_COLOURS[LCD_BACKLIGHT_BLUE]);
    }

    void anUnchangedValueTellsNobody()
    {
        cUINameColourManager names;
        cRecordingListener listener;
        names.ListenToNameChanges(&listener, INPUT_3);
        names.ListenToColourChanged(&listener, INPUT_3);
        names.SetName(INPUT_3, QStringLiteral("Snare"));
        names.SetName(INPUT_3, QStringLiteral("Snare"));
        names.SetColour(INPUT_3, LCD_BACKLIGHT_NO_COLOUR);
        names.ResetName(INPUT_4);
        QCOMPARE(listener.mNames, QStringList{"1/3 Snare"});
        QCOMPARE(listener.mColours, QStringList());
        names.ResetName(INPUT_3);
        QCOMPARE(listener.mNames, (QStringList{"1/3 Snare", "1/3 "}));
    }

    // A listener that stops listening from its own callback does not upset
    // the others of that strip.
    void aListenerMayLeaveFromItsCallback()
    {
        cUINameColourManager names;
        cRecordingListener leaving;
        cRecordingListener staying;
        leaving.mOnName = [&] { names.StopListeningToNameChanges(&leaving, INPUT_3); };
        names.ListenToNameChanges(&leaving, INPUT_3);
        names.ListenToNameChanges(&staying, INPUT_3);
        names.SetName(INPUT_3, QStringLiteral("Tom"));
        names.SetName(INPUT_3, QStringLiteral("Floor Tom"));
        QCOMPARE(leaving.mNames, QStringList{"1/3 Tom"});
        QCOMPARE(staying.mNames, (QStringList{"1/3 Tom", "1/3 Floor Tom"}));
        QCOMPARE(names.GetNumberOfListeners(INPUT_3), 1);
    }

    // Mute groups share the DCA strip type above the DCAs and have fixed names.
    void muteGroupsTakeNoNameListeners()
    {
        cUINameColourManager names;
        cRecordingListener dca;
        cRecordingListener group;
        names.ListenToNameChanges(&dca, sChannelStripKey(DCA_CHANNEL, 23));
        names.ListenToNameChanges(&group, sChannelStripKey(DCA_CHANNEL, 24));
        QCOMPARE(names.GetNumberOfListeners(sChannelStripKey(DCA_CHANNEL, 23)), 1);
        QCOMPARE(names.GetNumberOfListeners(sChannelStripKey(DCA_CHANNEL, 24)), 0);
        names.SetName(sChannelStripKey(DCA_CHANNEL, 24), QStringLiteral("Band"));
        QCOMPARE(group.mNames, QStringList());
    }
};

CZ_TEST_GUILESS_MAIN(tst_UINameColourManager)
#include "tst_UINameColourManager.moc"
