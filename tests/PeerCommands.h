#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QSocketNotifier>

#include <functional>
#include <memory>
#include <unistd.h>

// A peer process takes its test's commands from standard input, one line of
// words each. "quit" or the end of the input ends the peer's event loop; any
// other line goes to the handler.
inline void OnPeerCommands(QSocketNotifier& input, std::function<void(const QList<QByteArray>&)> handle)
{
    auto pending = std::make_shared<QByteArray>();
    QObject::connect(&input, &QSocketNotifier::activated,
                     [&input, pending, handle]
                     {
                         char buffer[256];
                         const ssize_t received = ::read(STDIN_FILENO, buffer, sizeof(buffer));
                         if (received <= 0)
                         {
                             input.setEnabled(false);
                             QCoreApplication::quit();
                             return;
                         }
                         pending->append(buffer, int(received));
                         for (int end = pending->indexOf('\n'); end >= 0; end = pending->indexOf('\n'))
                         {
                             const QList<QByteArray> words = pending->left(end).trimmed().split(' ');
                             pending->remove(0, end + 1);
                             if (words.value(0) == "quit")
                             {
                                 input.setEnabled(false);
                                 QCoreApplication::quit();
                                 return;
                             }
                             handle(words);
                         }
                     });
}
