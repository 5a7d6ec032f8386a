#pragma once

#include <QString>

// Running commands on the units' own operating system. This program runs none:
// every command fails or stays unfinished, and callers take that path.
bool StartRunShellCommandChildProcess();
// number identifies a background command; callers pass 0.
bool RunShellCommand(const QString& command, int* exitCode, QString* standardOutput, QString* standardError, bool wait,
                     int number);
bool GetShellCommandOutput(int* exitCode, QString* standardOutput, QString* standardError, int number);
// True once the background command has finished.
bool CheckShellCommand(int number, bool flag);
