#include "TVNet/Core/LinkCommandQueue.h"

#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"

void QueueLinkCommand(const char* sourcePath, UWORD sourceParam, const char* destinationPath, UWORD destinationParam,
                      bool remove, bool sync, bool bidirect)
{
    if (!sourcePath || !destinationPath)
    {
        TRACE_ERROR("Link without a path: source \"%s\" 0x%X, destination \"%s\" 0x%X",
                    sourcePath ? sourcePath : "(null)", sourceParam, destinationPath ? destinationPath : "(null)",
                    destinationParam);
        return;
    }
    if (!gSystemBuilder)
    {
        TRACE_ERROR("No system builder for the link \"%s\" -> \"%s\"", sourcePath, destinationPath);
        return;
    }
    sParameterLinkingCommand command;
    strlcpy(command.mSourcePath, sourcePath, sizeof(command.mSourcePath));
    command.mSourceParam = sourceParam;
    strlcpy(command.mDestinationPath, destinationPath, sizeof(command.mDestinationPath));
    command.mDestParam = destinationParam;
    command.mDataGram = false;
    command.mSync = sync;
    command.mRemove = remove;
    gSystemBuilder->AddLinkCommandToList(command, bidirect);
}
