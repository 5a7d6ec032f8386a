#pragma once

#include "TVNet/QT/TCPConnection.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A blocking socket connected to this program's object-network server on
// loopback, read and written by hand: no event loop reads it behind the
// caller's back. -1 when the connect fails.
inline int ConnectRawPeerToServer()
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(cTCPConnection::TVNET_TCP_PORT);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (descriptor >= 0 && ::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
    {
        return descriptor;
    }
    if (descriptor >= 0)
    {
        ::close(descriptor);
    }
    return -1;
}
