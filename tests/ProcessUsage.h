#pragma once

#include <QDir>
#include <QFile>
#include <QString>

// What this process holds, read from /proc: for tests and benchmarks that
// check a run gives back what it took.
class cProcessUsage
{
public:
    // A "Key:   value kB" line of /proc/self/status, the number only; -1 if absent.
    static long StatusValue(const char* key)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        {
            return -1;
        }
        const QByteArray prefix = QByteArray(key) + ':';
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        {
            if (line.startsWith(prefix))
            {
                return line.mid(prefix.size()).simplified().split(' ').value(0).toLong();
            }
        }
        return -1;
    }
    static long ResidentKiB() { return StatusValue("VmRSS"); }
    static long PeakResidentKiB() { return StatusValue("VmHWM"); }
    static long Threads() { return StatusValue("Threads"); }
    static long OpenDescriptors()
    {
        return long(QDir(QStringLiteral("/proc/self/fd"))
                        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                        .size());
    }
    // Lets VmHWM measure from now on; false where the kernel does not allow it.
    static bool ResetPeakResident()
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
    }
};
