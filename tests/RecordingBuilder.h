#pragma once

#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/SystemBuilder.h"

#include <QStringList>
#include <QVector>

// What a link command says, as text, so a failed comparison shows the link.
inline QString Describe(const QString& source, UWORD sourceParam, const QString& destination, UWORD destParam,
                        bool sync, bool twoWay, bool remove)
{
    return QStringLiteral("%1 0x%2 -> %3 0x%4%5%6%7")
        .arg(source)
        .arg(sourceParam, 0, 16)
        .arg(destination)
        .arg(destParam, 0, 16)
        .arg(sync ? " sync" : "")
        .arg(twoWay ? " two-way" : "")
        .arg(remove ? " remove" : "");
}

inline QString Describe(const sParameterLinkingCommand& command)
{
    return Describe(command.mSourcePath, command.mSourceParam, command.mDestinationPath, command.mDestParam,
                    command.mSync, command.mBidirect, command.mRemove);
}

// Keeps every queued link command instead of making it, so the order they are
// queued in can be read back.
class cRecordingBuilder : public cSystemBuilder
{
public:
    cRecordingBuilder()
        : cSystemBuilder("Recording System Builder", 0, 40, cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks,
                         nullptr)
    {
    }
    void AddLinkCommandToList(const sParameterLinkingCommand& command, bool bidirect) override
    {
        sParameterLinkingCommand copy = command;
        copy.mBidirect = bidirect;
        mCommands.append(copy);
    }

    // The commands queued from the from-th on, described.
    QStringList Links(int from = 0) const
    {
        QStringList links;
        for (int i = from; i < mCommands.size(); ++i)
        {
            links += Describe(mCommands[i]);
        }
        return links;
    }

    QVector<sParameterLinkingCommand> mCommands;
};
