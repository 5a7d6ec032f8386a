#include "QZTCommon/TouchScreen/UIManagers/AudioPointDescriptions.h"

#include "QZTCommon/ChannelTypeNames.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "TVNet/Core/Trace.h"

#include <QCoreApplication>

namespace
{
QString TrSend(const char* text)
{
    return QCoreApplication::translate("cAudioSendPoint", text);
}

QString TrReceive(const char* text)
{
    return QCoreApplication::translate("cAudioReceivePoint", text);
}

QString Unassigned()
{
    return QCoreApplication::translate("cUICommonTr", "Unassigned", "Audio source/destination");
}

// The point texts are made of the strip vocabulary's words.
QString Full(eChannelStripType type)
{
    return cChannelTypeNames::FullName(type, false);
}

QString Short(eChannelStripType type)
{
    return cChannelTypeNames::ShortName(type, false);
}

QString St()
{
    return cChannelTypeNames::ShortStereoPrefix();
}

// The short type of a strip, with the stereo prefix where the type has one.
QString StripShort(eChannelStripType type)
{
    return cChannelTypeNames::ShortName(type, true);
}

QString Side(bool stereo, bool left, bool leadingSpace = false)
{
    return cChannelTypeNames::StereoSideSuffix(stereo, left, leadingSpace);
}

QString SideShort(bool stereo, bool left)
{
    return cChannelTypeNames::StereoSideShortSuffix(stereo, left);
}

QString NameOf(sChannelStripKey key)
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cUINameColourManager* names = holder != nullptr ? holder->GetUINameColourManager() : nullptr;
    return names != nullptr ? names->GetName(key) : QString();
}

QString MixRule(sChannelStripKey key)
{
    if (key.mChannelStripType == NO_CHANNEL)
    {
        return QStringLiteral("Bus Unavailable");
    }
    return TrSend("%1 - %2").arg(NameOf(key), StripShort(key.mChannelStripType));
}

QString MainRule(sChannelStripKey key, const sMixerConfigurationSettings& mixer)
{
    if (key.mChannelStripType == NO_CHANNEL)
    {
        return QStringLiteral("Bus Unavailable");
    }
    return QStringLiteral("%1 - %2").arg(NameOf(key),
                                         cChannelTypeNames::MainTypeDescription(mixer, key.mChannelStripTypeNumber));
}

QString Unhandled(const char* format, int type, int number)
{
    return QString::fromLatin1(format).arg(type).arg(number);
}
} // namespace

QString cAudioPointDescriptions::LinkInputText(int n, int port, bool longText)
{
    static const char* const LONG_PORTS[] = {"Main gigaVNX", "RurOdaz I/O Port 1, Input", "RurOdaz I/O Port 2, Input",
                                             "RurOdaz I/O Port 3, Input"};
    static const char* const SHORT_PORTS[] = {"Main gigaVNX", "I/O Port 1", "I/O Port 2", "I/O Port 3"};
    const bool ioPort = port > 0;
    if (n < 8)
    {
        return TrSend(longText ? "Surface Input %1" : "Surface %1").arg(n + 1);
    }
    if (n < 12)
    {
        return TrSend("AES In %1").arg(n + 1);
    }
    if (n < 44)
    {
        return TrSend(longText ? "Surface EX 5/6, Input %1" : "EX 5/6: %1").arg(n - 11);
    }
    if (!ioPort && n < 172)
    {
        return TrSend(longText ? "Surface I/O Port 4, Input %1" : "I/O Port 4: %1").arg(n - 43);
    }
    if (!ioPort && n < 300)
    {
        return TrSend(longText ? "Surface I/O Port 5, Input %1" : "I/O Port 5: %1").arg(n - 171);
    }
    if (!ioPort && n < 302)
    {
        return TrSend("USB Play, %1").arg(Side(true, n == 300));
    }
    return TrSend("%1 %2").arg(TrSend((longText ? LONG_PORTS : SHORT_PORTS)[port])).arg(n + 1);
}

QString cAudioPointDescriptions::LinkOutputText(int n, int port, bool longText)
{
    static const char* const PORTS[] = {"Main gigaVNX", "RurOdaz I/O Port 1, Output", "RurOdaz I/O Port 2, Output",
                                        "RurOdaz I/O Port 3, Output"};
    const bool ioPort = port > 0;
    if (n < 8)
    {
        return TrReceive(longText ? "Surface Output, %1" : "Surface %1").arg(n + 1);
    }
    if (n < 14)
    {
        return TrReceive("AES Out %1").arg(n + 1);
    }
    if (n < 16)
    {
        return TrReceive(longText ? "Surface Headphone Output %1" : "Headphone %1").arg(n - 13);
    }
    if (n < 48)
    {
        return TrReceive(longText ? "Surface EX, Output %1" : "EX 5/6: %1").arg(n - 15);
    }
    if (!ioPort && n < 176)
    {
        return TrReceive(longText ? "Surface I/O Port 4, Output %1" : "I/O Port 4: %1").arg(n - 47);
    }
    if (!ioPort && n < 304)
    {
        return TrReceive(longText ? "Surface I/O Port 5, Output %1" : "I/O Port 5: %1").arg(n - 175);
    }
    if (!ioPort && n < 306)
    {
        return TrReceive("USB Record, %1").arg(Side(true, n == 304));
    }
    return TrReceive("%1 %2").arg(TrReceive(PORTS[port])).arg(n + 1);
}

namespace
{
// The rack port (0 main, 1 to 3 I/O ports) whose channels are the surface's
// own sockets, or -1 without a gigabit link.
int LinkedPort(eGigaVNXConnection connection)
{
    return connection >= GIGAVNX_PORT_1 && connection <= GIGAVNX_PORT_4 ? int(connection) - 1 : -1;
}

struct sTexts
{
    QString mLong;
    QString mShort;
    QString mParent;
};

QString Pick(const sTexts& texts, cAudioPointDescriptions::eText text)
{
    switch (text)
    {
    case cAudioPointDescriptions::TEXT_DESCRIPTION:
        return texts.mLong;
    case cAudioPointDescriptions::TEXT_SHORT_DESCRIPTION:
        return texts.mShort;
    default:
        return texts.mParent;
    }
}
} // namespace

QString cAudioPointDescriptions::Describe(const cAudioSendPoint& point, eText text)
{
    const cAudioSendReceivePointManager& manager = *point.GetManager();
    const sMixerConfigurationSettings& mixer = manager.GetMixerConfiguration();
    const int t = point.GetKey().mSourceType;
    const int n = point.GetKey().mSourceNumber;
    const int N = n + 1;
    const int P = n / 2 + 1;
    const bool left = n % 2 == 0;
    const sChannelStripKey key = point.GetChannelStripKey();
    const QString name = NameOf(key);
    const bool inputStereo =
        manager.GetInputConfiguration().mIPStereoConfigurationData.IsStereo(key.mChannelStripTypeNumber / 2);
    const int linked = LinkedPort(manager.GetGigaVNXConnection());
    sTexts texts;
    const auto socketRule = [&point, &texts]
    { return point.GetParentType() == POINT_PARENT_SOCKET ? point.GetParentName() : texts.mLong; };
    const auto stereoOut = [&](eChannelStripType type)
    {
        texts.mLong = TrSend("%1 %2 Out, %3 %4").arg(St(), Full(type), name, Side(true, left));
        texts.mShort = TrSend("%1 %2 %3 %4").arg(St(), Short(type)).arg(P).arg(SideShort(true, left));
        texts.mParent = MixRule(key);
    };
    const auto monoOut = [&](eChannelStripType type, const char* longFormat, const char* shortFormat)
    {
        texts.mLong = TrSend(longFormat).arg(Full(type), name);
        texts.mShort = TrSend(shortFormat).arg(Short(type)).arg(N);
        texts.mParent = MixRule(key);
    };
    const auto stereoInsert = [&](eChannelStripType type)
    {
        texts.mLong = TrSend("%1 %2 Insert Send, %3 %4").arg(St(), Full(type), name, Side(true, left));
        texts.mShort = TrSend("%1 %2 Ins %3").arg(St(), Short(type)).arg(N);
        texts.mParent = MixRule(key);
    };
    switch (t)
    {
    case SOURCE_RERIDODO_INPUT:
        texts.mLong = TrSend("RurOdaz Input, %1").arg(N);
        texts.mShort = TrSend("RurOdaz %1").arg(N);
        texts.mParent = socketRule();
        break;
    case SOURCE_GVNX_INPUT:
        texts.mLong = linked == 0 ? LinkInputText(n, 0, true) : TrSend("Main gigaVNX, %1").arg(N);
        texts.mShort = linked == 0 ? LinkInputText(n, 0, false) : TrSend("Main gigaVNX, %1").arg(N);
        texts.mParent = texts.mLong;
        break;
    case SOURCE_IO_MODULE_1_INPUT:
    case SOURCE_IO_MODULE_2_INPUT:
    case SOURCE_IO_MODULE_3_INPUT:
    {
        static const char* const LONG[] = {"RurOdaz I/O Port 1, Input %1", "RurOdaz I/O Port 2, Input %1",
                                           "RurOdaz I/O Port 3, Input %1"};
        static const char* const SHORT[] = {"I/O Port 1: %1", "I/O Port 2: %1", "I/O Port 3: %1"};
        const int port = t - SOURCE_IO_MODULE_1_INPUT + 1;
        texts.mLong = linked == port ? LinkInputText(n, port, true) : TrSend(LONG[port - 1]).arg(N);
        texts.mShort = linked == port ? LinkInputText(n, port, false) : TrSend(SHORT[port - 1]).arg(N);
        texts.mParent = socketRule();
        break;
    }
    case SOURCE_QSNAKE_1_INPUT:
        texts.mLong = TrSend("RurOdaz EX 1/2 Input, %1").arg(N);
        texts.mShort = TrSend("EX 1/2: %1").arg(N);
        texts.mParent = texts.mLong;
        break;
    case SOURCE_QSNAKE_2_INPUT:
        texts.mLong = TrSend("RurOdaz EX 3/4 Input, %1").arg(N);
        texts.mShort = TrSend("EX 3/4: %1").arg(N);
        texts.mParent = texts.mLong;
        break;
    case SOURCE_INPUT_DIRECT_OUT:
        texts.mLong = TrSend("%1 Direct Output, %2 %3").arg(Short(INPUT_CHANNEL), name, Side(inputStereo, left));
        texts.mShort = TrSend("Dir Out %1").arg(N);
        texts.mParent = TrSend("Direct Out - %1").arg(name);
        break;
    case SOURCE_INPUT_INSERT_SEND_A:
    case SOURCE_INPUT_INSERT_SEND_B:
    {
        const bool a = t == SOURCE_INPUT_INSERT_SEND_A;
        texts.mLong = TrSend(a ? "%1 Insert A Send, %2 %3" : "%1 Insert B Send, %2 %3")
                          .arg(Full(INPUT_CHANNEL), name, Side(inputStereo, left));
        texts.mShort = TrSend(a ? "%1 Ins A %2" : "%1 Ins B %2").arg(Short(INPUT_CHANNEL)).arg(N);
        texts.mParent = TrSend(a ? "%1 - %2 A" : "%1 - %2 B").arg(name, StripShort(key.mChannelStripType));
        break;
    }
    case SOURCE_MIX_OUTS:
        texts.mLong = TrSend("Mix Outs, %1").arg(N);
        texts.mShort = TrSend("Mix Outs %1").arg(N);
        texts.mParent = texts.mLong;
        break;
    case SOURCE_MIX_INSERT_SEND:
        texts.mLong = TrSend("Mix Insert Send, %1").arg(N);
        texts.mShort = TrSend("Mix Ins %1").arg(N);
        texts.mParent = texts.mLong;
        break;
    case SOURCE_MONO_GROUP_OUT:
        monoOut(MONO_GROUP_CHANNEL, "%1 Out, %2", "%1 %2");
        break;
    case SOURCE_STEREO_GROUP_OUT:
        stereoOut(STEREO_GROUP_CHANNEL);
        break;
    case SOURCE_MONO_AUX_OUT:
        monoOut(MONO_AUX_CHANNEL, "%1 Out, %2", "%1 %2");
        break;
    case SOURCE_STEREO_AUX_OUT:
        stereoOut(STEREO_AUX_CHANNEL);
        break;
    case SOURCE_MAIN_OUT:
        texts.mLong = TrSend("%1 Out, %2").arg(cChannelTypeNames::MainAudioDescription(mixer, UBYTE(n)), name);
        texts.mShort = cChannelTypeNames::MainAudioDescription(mixer, UBYTE(n));
        texts.mParent = MainRule(key, mixer);
        break;
    case SOURCE_MONO_MATRIX_OUT:
        monoOut(MONO_MATRIX_CHANNEL, "%1 Out, %2", "%1 %2");
        break;
    case SOURCE_STEREO_MATRIX_OUT:
        stereoOut(STEREO_MATRIX_CHANNEL);
        break;
    case SOURCE_PAFL_OUT:
        texts.mLong = TrSend("PAFL %1 - %2").arg(P).arg(Side(true, left));
        texts.mShort = texts.mLong;
        texts.mParent = texts.mLong;
        break;
    case SOURCE_MUTED_CHANNEL:
        texts.mLong = texts.mShort = texts.mParent = Unassigned();
        break;
    case SOURCE_MONO_GROUP_INSERT_SEND:
        monoOut(MONO_GROUP_CHANNEL, "%1 Insert Send, %2", "%1 Ins %2");
        break;
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        stereoInsert(STEREO_GROUP_CHANNEL);
        break;
    case SOURCE_MONO_AUX_INSERT_SEND:
        monoOut(MONO_AUX_CHANNEL, "%1 Insert Send, %2", "%1 Ins %2");
        break;
    case SOURCE_STEREO_AUX_INSERT_SEND:
        stereoInsert(STEREO_AUX_CHANNEL);
        break;
    case SOURCE_MAIN_INSERT_SEND:
        texts.mLong = TrSend("%1 Insert Send, %2").arg(cChannelTypeNames::MainAudioDescription(mixer, UBYTE(n)), name);
        texts.mShort = TrSend("%1 Ins").arg(cChannelTypeNames::MainAudioDescription(mixer, UBYTE(n)));
        texts.mParent = MainRule(key, mixer);
        break;
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        monoOut(MONO_MATRIX_CHANNEL, "%1 Insert Send, %2", "%1 Ins %2");
        break;
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        stereoInsert(STEREO_MATRIX_CHANNEL);
        break;
    case SOURCE_FX_OUT:
        texts.mLong = TrSend("FX Unit %1, Output %2").arg(P).arg(left ? 1 : 2);
        texts.mShort = TrSend("FX %1 Out %2").arg(P).arg(left ? 1 : 2);
        texts.mParent = TrSend("FX - %1").arg(P);
        break;
    case SOURCE_FX_SEND:
        texts.mLong = TrSend("%1 %2").arg(Full(MONO_FX_SEND_CHANNEL)).arg(N);
        texts.mShort = TrSend("%1 %2").arg(Short(MONO_FX_SEND_CHANNEL)).arg(N);
        texts.mParent = MixRule(key);
        break;
    case SOURCE_WEDGE:
        texts.mLong = texts.mShort = Full(MONO_WEDGE_CHANNEL);
        texts.mParent = name;
        break;
    case SOURCE_IEM:
        texts.mLong = TrSend("%1 %2").arg(Full(STEREO_IEM_CHANNEL), Side(true, n == 0));
        texts.mShort = TrSend("%1 %2 %3").arg(St(), Full(STEREO_IEM_CHANNEL), SideShort(true, n == 0));
        texts.mParent = name;
        break;
    case SOURCE_MONITOR_OUTPUT:
        texts.mLong =
            n == 9 ? TrSend("SigGen") : Unhandled("Unhandled Monitor DSP Send Point. SourceType: %1  Num: %2", t, n);
        texts.mShort = texts.mParent = texts.mLong;
        break;
    case SOURCE_VIRTUAL_SOUND_CHECK:
        texts.mLong = TrSend("Devorer IreduZerod Input %1").arg(N);
        texts.mShort = texts.mLong;
        texts.mParent = socketRule();
        break;
    case SOURCE_DYNAMICS_OUT:
        texts.mLong = QStringLiteral("Zarel Output: %1").arg(N);
        texts.mShort = QStringLiteral("Dyn Out: %1").arg(N);
        texts.mParent = QStringLiteral("Zarel %1").arg(N);
        break;
    case SOURCE_SIG_GEN:
        texts.mLong = texts.mShort = texts.mParent = TrSend("SigGen");
        break;
    default:
        texts.mLong = texts.mShort = Unhandled("Unhandled Send Point. SourceType: %1  Num: %2", t, n);
        texts.mParent = t == 31 || t == 32 ? name : texts.mLong;
        break;
    }
    return Pick(texts, text);
}

QString cAudioPointDescriptions::Describe(const cAudioReceivePoint& point, eText text)
{
    const cAudioSendReceivePointManager& manager = *point.GetManager();
    const sMixerConfigurationSettings& mixer = manager.GetMixerConfiguration();
    const int t = point.GetKey().mTargetType;
    const int n = point.GetKey().mTargetNumber;
    const int N = n + 1;
    const int P = n / 2 + 1;
    const bool left = n % 2 == 0;
    const sChannelStripKey key = point.GetChannelStripKey();
    const QString name = NameOf(key);
    const bool inputStereo =
        manager.GetInputConfiguration().mIPStereoConfigurationData.IsStereo(key.mChannelStripTypeNumber / 2);
    const int linked = LinkedPort(manager.GetGigaVNXConnection());
    sTexts texts;
    const auto socketRule = [&point, &texts]
    { return point.GetParentType() == POINT_PARENT_SOCKET ? point.GetParentName() : texts.mLong; };
    const QString channelRule = TrReceive("%1 - %2").arg(name, StripShort(key.mChannelStripType));
    const auto mono = [&](eChannelStripType type, const char* longFormat, const char* shortFormat)
    {
        texts.mLong = TrReceive(longFormat).arg(Full(type), name);
        texts.mShort = TrReceive(shortFormat).arg(Short(type)).arg(N);
        texts.mParent = MixRule(key);
    };
    // Stereo mix returns and inputs have a type per side.
    const auto stereo = [&](eChannelStripType type, bool sideLeft, const char* longFormat, const char* shortFormat)
    {
        texts.mLong = TrReceive(longFormat).arg(St(), Full(type), name, Side(true, sideLeft));
        texts.mShort = TrReceive(shortFormat).arg(St(), Short(type)).arg(N).arg(SideShort(true, sideLeft));
        texts.mParent = MixRule(key);
    };
    const auto inputSource = [&](const char* longFormat, const char* stereoShort, const char* monoShort)
    {
        texts.mLong = TrReceive(longFormat).arg(Full(INPUT_CHANNEL), name, Side(inputStereo, left, true));
        texts.mShort = inputStereo
                           ? TrReceive(stereoShort).arg(St(), Short(INPUT_CHANNEL)).arg(N).arg(SideShort(true, left))
                           : TrReceive(monoShort).arg(Short(INPUT_CHANNEL)).arg(N);
        texts.mParent = channelRule;
    };
    const char* const INSERT_RETURN = "%1 %2 Insert Return, %3 %4";
    const char* const INSERT_RETURN_SHORT = "%1 %2 Ins %3%4";
    const char* const EXT_IN = "%1 %2 Ext In, %3 %4";
    const char* const EXT_IN_SHORT = "%1 %2 %3%4";
    switch (t)
    {
    case INVALID_TARGET:
        texts.mLong = texts.mShort = texts.mParent = Unassigned();
        break;
    case TARGET_MIXRACK_OUTPUT:
        texts.mLong = TrReceive("RurOdaz Output, %1").arg(N);
        texts.mShort = TrReceive("RurOdaz Output %1").arg(N);
        texts.mParent = socketRule();
        break;
    case TARGET_GVNX_MAIN_OUTPUT:
        texts.mLong = linked == 0 ? LinkOutputText(n, 0, true) : TrReceive("Main gigaVNX %1").arg(N);
        texts.mShort = linked == 0 ? LinkOutputText(n, 0, false) : TrReceive("Main gigaVNX %1").arg(N);
        texts.mParent = socketRule();
        break;
    case TARGET_IO_PORT_1_OUTPUT:
    case TARGET_IO_PORT_2_OUTPUT:
    case TARGET_IO_PORT_3_OUTPUT:
    {
        static const char* const LONG[] = {"RurOdaz I/O Port 1, Output %1", "RurOdaz I/O Port 2, Output %1",
                                           "RurOdaz I/O Port 3, Output %1"};
        static const char* const SHORT[] = {"I/O Port 1: %1", "I/O Port 2: %1", "I/O Port 3: %1"};
        const int port = t - TARGET_IO_PORT_1_OUTPUT + 1;
        texts.mLong = linked == port ? LinkOutputText(n, port, true) : TrReceive(LONG[port - 1]).arg(N);
        texts.mShort = linked == port ? LinkOutputText(n, port, false) : TrReceive(SHORT[port - 1]).arg(N);
        texts.mParent = socketRule();
        break;
    }
    case TARGET_EX_1_2_OUTPUT:
        texts.mLong = QStringLiteral("RurOdaz EX 1/2 Output, %1").arg(N);
        texts.mShort = QStringLiteral("EX 1/2: %1").arg(N);
        texts.mParent = socketRule();
        break;
    case TARGET_EX_3_4_OUTPUT:
        texts.mLong = QStringLiteral("RurOdaz EX 3/4 Output, %1").arg(N);
        texts.mShort = QStringLiteral("EX 3/4: %1").arg(N);
        texts.mParent = socketRule();
        break;
    case TARGET_INPUT_SOURCE_A:
        inputSource("%1 Channel %2%3, Source A", "%1 %2 %3 %4, A", "%1 %2, A");
        break;
    case TARGET_INPUT_SOURCE_B:
        inputSource("%1 Channel %2%3, Source B", "%1 %2 %3 %4, B", "%1 %2, B");
        break;
    case TARGET_INPUT_SOURCE_C:
        inputSource("%1 Channel %2%3, Source C", "%1 %2 %3 %4, C", "%1 %2, C");
        break;
    case TARGET_INPUT_SOURCE_D:
        inputSource("%1 Channel %2%3, Source D", "%1 %2 %3 %4, D", "%1 %2, D");
        break;
    case TARGET_INPUT_VIRTUAL_SOURCE:
        texts.mLong =
            TrReceive("%1 Channel Virtual Source, %2 %3").arg(Full(INPUT_CHANNEL), name, Side(inputStereo, left));
        texts.mShort =
            inputStereo
                ? TrReceive("%1 %2 Virtual %3 %4").arg(St(), Short(INPUT_CHANNEL)).arg(N).arg(SideShort(true, left))
                : TrReceive("%1 %2 Virtual").arg(Short(INPUT_CHANNEL)).arg(N);
        texts.mParent = texts.mLong;
        break;
    case TARGET_INPUT_INSERT_RETURN_A:
    case TARGET_INPUT_INSERT_RETURN_B:
    {
        const bool a = t == TARGET_INPUT_INSERT_RETURN_A;
        texts.mLong = TrReceive(a ? "%1 Insert Return A, %2 %3" : "%1 Insert Return B, %2 %3")
                          .arg(Full(INPUT_CHANNEL), name, Side(inputStereo, left));
        texts.mShort = TrReceive(a ? "%1 InsA %2" : "%1 InsB %2").arg(Short(INPUT_CHANNEL)).arg(N);
        texts.mParent = channelRule;
        break;
    }
    case TARGET_FX_RETURN_INPUT:
        texts.mLong = TrReceive("%1, %2 %3").arg(Full(FX_RETURN_CHANNEL), name, Side(true, left));
        texts.mShort = TrReceive("%1 %2%3").arg(Short(FX_RETURN_CHANNEL)).arg(P).arg(SideShort(true, left));
        texts.mParent = channelRule;
        break;
    case TARGET_GROUP_INSERT_RETURN:
        mono(MONO_GROUP_CHANNEL, "%1 Insert Return, %2", "%1 Ins %2");
        break;
    case TARGET_STEREO_GROUP_INSERT_RETURN_LEFT:
    case TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT:
        stereo(STEREO_GROUP_CHANNEL, t == TARGET_STEREO_GROUP_INSERT_RETURN_LEFT, INSERT_RETURN, INSERT_RETURN_SHORT);
        break;
    case TARGET_AUX_INSERT_RETURN:
        mono(MONO_AUX_CHANNEL, "%1 Insert Return, %2", "%1 Ins %2");
        break;
    case TARGET_STEREO_AUX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_AUX_INSERT_RETURN_RIGHT:
        stereo(STEREO_AUX_CHANNEL, t == TARGET_STEREO_AUX_INSERT_RETURN_LEFT, INSERT_RETURN, INSERT_RETURN_SHORT);
        break;
    case TARGET_MAIN_INSERT_RETURN:
        texts.mLong =
            TrReceive("%1 Insert Return, %2").arg(cChannelTypeNames::MainAudioDescription(mixer, UBYTE(n)), name);
        texts.mShort = TrReceive("%1 Ins").arg(cChannelTypeNames::MainAudioDescription(mixer, UBYTE(n)));
        texts.mParent = MainRule(key, mixer);
        break;
    case TARGET_MATRIX_INSERT_RETURN:
        mono(MONO_MATRIX_CHANNEL, "%1 Insert Return, %2", "%1 Ins %2");
        break;
    case TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT:
        stereo(STEREO_MATRIX_CHANNEL, t == TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT, INSERT_RETURN, INSERT_RETURN_SHORT);
        break;
    case TARGET_GROUP_EXT_IN:
        mono(MONO_GROUP_CHANNEL, "%1 Ext In, %2", "%1 %2");
        break;
    case TARGET_STEREO_GROUP_EXT_IN_LEFT:
    case TARGET_STEREO_GROUP_EXT_IN_RIGHT:
        stereo(STEREO_GROUP_CHANNEL, t == TARGET_STEREO_GROUP_EXT_IN_LEFT, EXT_IN, EXT_IN_SHORT);
        break;
    case TARGET_AUX_EXT_IN:
        mono(MONO_AUX_CHANNEL, "%1 Ext In, %2", "%1 %2");
        break;
    case TARGET_STEREO_AUX_EXT_IN_LEFT:
    case TARGET_STEREO_AUX_EXT_IN_RIGHT:
        stereo(STEREO_AUX_CHANNEL, t == TARGET_STEREO_AUX_EXT_IN_LEFT, EXT_IN, EXT_IN_SHORT);
        break;
    case TARGET_MAIN_EXT_IN:
        texts.mLong = TrReceive("%1 Ext In, %2").arg(cChannelTypeNames::MainAudioDescription(mixer, UBYTE(n)), name);
        texts.mShort = cChannelTypeNames::MainAudioDescription(mixer, UBYTE(n));
        texts.mParent = MainRule(key, mixer);
        break;
    case TARGET_MATRIX_EXT_IN:
        mono(MONO_MATRIX_CHANNEL, "%1 Ext In, %2", "%1 %2");
        break;
    case TARGET_STEREO_MATRIX_EXT_IN_LEFT:
    case TARGET_STEREO_MATRIX_EXT_IN_RIGHT:
        stereo(STEREO_MATRIX_CHANNEL, t == TARGET_STEREO_MATRIX_EXT_IN_LEFT, EXT_IN, EXT_IN_SHORT);
        break;
    case TARGET_FX_UNIT_INPUT:
        texts.mLong = TrReceive("FX Unit %1, Input %2").arg(P).arg(left ? 1 : 2);
        texts.mShort = TrReceive("FX %1 Ip %2").arg(P).arg(left ? 1 : 2);
        texts.mParent = TrReceive("FX - %1").arg(P);
        break;
    case TARGET_TALKBACK:
        texts.mLong = texts.mShort = texts.mParent = TrReceive("Talkback");
        break;
    case TARGET_PAFL_INPUT:
        texts.mLong = QStringLiteral("PAFL: %1, %2").arg(P).arg(Side(true, left));
        texts.mShort = QStringLiteral("PAFL: %1, %2").arg(P).arg(SideShort(true, left));
        texts.mParent = texts.mLong;
        break;
    case TARGET_PMX_OUTPUT:
        texts.mLong = TrReceive("RurOdaz PMX Output, %1").arg(N);
        texts.mShort = QStringLiteral("PMX %1").arg(N);
        texts.mParent = texts.mLong;
        break;
    case TARGET_ZAREL_INPUT:
        texts.mLong = texts.mShort = TrReceive("Zarel %1").arg(N);
        texts.mParent = TrReceive("Dyn - %1").arg(N);
        break;
    default:
        texts.mLong = texts.mShort = texts.mParent =
            Unhandled("Unhandled Receive Point. TargetType: %1  Num: %2", t, n);
        break;
    }
    return Pick(texts, text);
}
