// Feeds arbitrary bytes to the frame receiver three ways (whole, byte by byte
// and in random chunks) and traps when the three disagree on the frames cut
// out or on the number of errors traced. The sanitizers catch any read or
// write past a buffer on the way.
#include "Common/Qt/EventLogger.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/QT/ConnectionBase.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace
{
class cErrorCounter : public cEventLogger
{
public:
    void EventLoggerReportEvent(const char*) override {}
    void EventLoggerReportNotification(const char*) override {}
    void EventLoggerReportErrorEvent(const char*) override { ++mErrors; }
    void EventLoggerReportExplicitErrorEvent(const char*) override { ++mErrors; }
    void EventLoggerReportHistory(const char*) override {}
    bool ErrorEventLogged() const override { return mErrors > 0; }
    void PermanentlyRemoveAllLogs() override {}
    void CopyEventLogs() override {}
    void ArchiveEventLogs(const char*) override {}

    int mErrors = 0;
};

// Keeps every frame the receiver hands on, header fields included, as bytes.
class cFrameRecorder : public cConnectionBase
{
public:
    void SendMessage(const cTVNetMessage&) override {}
    void SendMessage(const unsigned char*, unsigned short) override {}
    void TVNetMessageReceived(cTVNetMessage& message) override
    {
        std::string frame = "T";
        for (UWORD word : {message.mConnectionId, message.mDestination, message.mSource, message.mMethod})
        {
            frame += char(word >> 8);
            frame += char(word & 0xFF);
        }
        frame.append(reinterpret_cast<const char*>(message.GetData()), message.GetLength());
        mFrames.push_back(frame);
    }
    void UtilMessageReceived(unsigned char*, unsigned short) override {}
    void CheckDisconnectMessage(unsigned char* data, unsigned short length) override
    {
        mFrames.push_back("U" + std::string(reinterpret_cast<const char*>(data), length));
    }

    std::vector<std::string> mFrames;
};

struct sOutcome
{
    std::vector<std::string> mFrames;
    int mErrors;

    bool operator==(const sOutcome& other) const { return mFrames == other.mFrames && mErrors == other.mErrors; }
};

// Chunk sizes come from the data itself, so a crash reproduces from its input.
template <typename tNextChunk> sOutcome Feed(const std::vector<unsigned char>& input, tNextChunk nextChunk)
{
    cErrorCounter errors;
    cEventLogger::SetInstance(&errors);
    cFrameRecorder receiver;
    // Each call gets its own copy: the receiver may be handed bytes it must
    // not keep, and any read past the copy is caught.
    size_t position = 0;
    while (position < input.size())
    {
        const size_t length = std::min(nextChunk(), input.size() - position);
        std::vector<unsigned char> chunk(input.begin() + long(position), input.begin() + long(position + length));
        receiver.MessageReceived(chunk.data(), unsigned(chunk.size()));
        position += length;
    }
    cEventLogger::SetInstance(nullptr);
    return sOutcome{receiver.mFrames, errors.mErrors};
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<unsigned char> input(data, data + size);
    const sOutcome whole = Feed(input, [&] { return input.size(); });
    const sOutcome byteByByte = Feed(input, [] { return size_t(1); });

    unsigned seed = 0;
    std::memcpy(&seed, data, std::min(size, sizeof(seed)));
    std::minstd_rand random(seed + 1);
    std::uniform_int_distribution<size_t> chunkSize(1, 70000);
    const sOutcome chunks = Feed(input, [&] { return chunkSize(random); });

    if (!(whole == byteByByte) || !(whole == chunks))
    {
        __builtin_trap();
    }
    return 0;
}
