#pragma once

#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "TVNet/Core/SystemMethods.h"

#include "AudioCoreFixture.h"
#include "RackTestObjects.h"
#include "RouterFixture.h"
#include "TraceCapture.h"

#include "TestMain.h"
#include <QObject>
#include <QTemporaryDir>
#include <memory>

// What the patch bay tests share: message bytes, channel map routes as text
// and a rack on a storage image of its own, driven by the test.
namespace
{
using cMapper = cChannelMapper;
constexpr UWORD PARAMETER = 0x1000;
// Channel map indexes: the input channels' inputs and the mixes' external inputs.
constexpr UWORD INPUT_CHANNEL_SLOT = 38 + 128;
constexpr UWORD MIX_EXTERNAL_INPUT_SLOT = 1878 + 64;
constexpr int STATUS_LOCAL_OUTPUTS = 6632;

QByteArray Entry(const sAudioSource& source)
{
    QByteArray data;
    data.append(char(source.mSourceType));
    data.append(char(source.mSourceNumber >> 8));
    data.append(char(source.mSourceNumber & 0xFF));
    return data;
}

// A patch message of count muted entries with the given ones replaced.
QByteArray PatchData(int count, const QMap<int, sAudioSource>& entries = {})
{
    QByteArray data;
    for (int i = 0; i < count; ++i)
    {
        data += Entry(entries.value(i, sAudioSource()));
    }
    return data;
}

// A channel map entry as text, so a failed comparison shows the whole route.
QString Route(const RouterStructures::sChannelMap& entry)
{
    return QStringLiteral("mute %1 port %2 address %3").arg(entry.mMute).arg(entry.mPortNumber).arg(entry.mPortAddress);
}

QString Route(int port, int address)
{
    return QStringLiteral("mute 0 port %1 address %2").arg(port).arg(address);
}

// Where two statuses first differ, -1 when they are the same.
int FirstDifference(const QByteArray& a, const QByteArray& b)
{
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
    {
        if (a[i] != b[i])
        {
            return i;
        }
    }
    return a.size() == b.size() ? -1 : std::min(a.size(), b.size());
}

// A version-1 status: every source muted.
QByteArray FirstVersionStatus()
{
    QByteArray status(1, char(1));
    while (status.size() < 6142)
    {
        status += Entry(sAudioSource());
    }
    return status.left(6142);
}

// The rack for one test: SetUp in init(), TearDown in cleanup().
class cPatchBayTestBase : public QObject
{
protected:
    void SetUp()
    {
        mDir = std::make_unique<QTemporaryDir>();
        QVERIFY(mDir->isValid());
        mTraces = std::make_unique<cTraceCapture>();
        mRouter = std::make_unique<cRouterFixture>(true);
        Start();
    }
    void TearDown()
    {
        mRack.reset();
        mRouter.reset();
        mTraces.reset();
        mDir.reset();
    }
    void Start()
    {
        mRack = std::make_unique<cAudioCoreFixture>(mDir->filePath("sram.bin"));
        // The mix external inputs start on their own sources once.
        Tick(6);
    }
    cMapper& Mapper() { return *mRack->mCore->GetChannelMapper(); }
    void Send(cMessageRecorder& sender, UWORD method, const QByteArray& data)
    {
        sender.Send(Mapper(), method, data);
        mRouter->DeliverPending();
    }
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Mapper().ActionTick();
        }
    }
    QString Slot(UWORD index) { return Route(Mapper().GetChannelMapEntry(index)); }
    void MakeStereo(int pair)
    {
        sIPStereoConfigurationData data;
        data.mStereo[pair] = 1;
        mRack->SendInputStereoConfiguration(data);
    }
    QByteArray Status(cMessageRecorder& peer)
    {
        peer.mReceived.clear();
        Send(peer, M_ALL_GET_CURRENT_STORE, QByteArray());
        const QVector<QByteArray> replies = peer.Received(M_REPLY_OK);
        return replies.isEmpty() ? QByteArray() : replies.last();
    }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cAudioCoreFixture> mRack;
};
} // namespace
