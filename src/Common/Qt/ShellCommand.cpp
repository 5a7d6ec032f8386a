#include "Common/Qt/ShellCommand.h"

namespace
{
bool ReportNotSupported(int* exitCode, QString* standardOutput, QString* standardError)
{
    if (exitCode)
    {
        *exitCode = 1;
    }
    if (standardOutput)
    {
        standardOutput->clear();
    }
    if (standardError)
    {
        *standardError = "RunShellCommand only supported on Linux";
    }
    return false;
}
} // namespace

bool StartRunShellCommandChildProcess()
{
    return true;
}

bool RunShellCommand(const QString&, int* exitCode, QString* standardOutput, QString* standardError, bool, int)
{
    return ReportNotSupported(exitCode, standardOutput, standardError);
}

bool GetShellCommandOutput(int* exitCode, QString* standardOutput, QString* standardError, int)
{
    return ReportNotSupported(exitCode, standardOutput, standardError);
}

bool CheckShellCommand(int, bool)
{
    return false;
}
