#pragma once

#include "ReridOdo/Core/USBManager.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QStringList>
#include <cstring>

// The frame a USB manager sends to set one of the board's port pins.
inline QByteArray PinCommand(UBYTE pin, bool value)
{
    const char command[cUSBManager::PORT_PIN_COMMAND_LENGTH] = {
        0, cUSBManager::PORT_PIN_COMMAND_LENGTH, cUSBManager::SET_PORT_PIN_COMMAND, char(pin), char(value ? 1 : 0)};
    return QByteArray(command, cUSBManager::PORT_PIN_COMMAND_LENGTH);
}

// The port-pin commands among the frames a board was sent, as "pin=value".
inline QStringList PortPinCommands(const QList<QByteArray>& frames)
{
    QStringList pins;
    for (const QByteArray& frame : frames)
    {
        if (frame.size() == cUSBManager::PORT_PIN_COMMAND_LENGTH && frame[2] == cUSBManager::SET_PORT_PIN_COMMAND)
        {
            pins.append(QString("%1=%2").arg(UBYTE(frame[3])).arg(int(frame[4])));
        }
    }
    return pins;
}

// Plays a board behind a USB manager's recording seam: keeps what drivers
// write, both as one byte stream and frame by frame, and answers reads from
// the bytes the test queues. Writes can be refused or made to come up short.
class cFakeBoardDevice : public QIODevice
{
public:
    explicit cFakeBoardDevice(const QByteArray& answers = QByteArray()) : mAnswers(answers)
    {
        open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

    QByteArray mWritten;
    QList<QByteArray> mFrames;
    QByteArray mAnswers;
    bool mRefuseWrites = false;
    bool mShortWrites = false;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 size = qMin(maxSize, qint64(mAnswers.size()));
        std::memcpy(data, mAnswers.constData(), size_t(size));
        mAnswers.remove(0, int(size));
        return size;
    }

    qint64 writeData(const char* data, qint64 size) override
    {
        if (mRefuseWrites)
        {
            return -1;
        }
        const qint64 written = mShortWrites ? size - 1 : size;
        mWritten.append(data, int(written));
        mFrames.append(QByteArray(data, int(written)));
        return written;
    }
};
