#include "platform/bus/qt/bus_qt.h"

namespace zr8::bus {

BusQt::BusQt(Bus& bus, QObject* parent) : QObject(parent), bus_(bus)
{
    int fd = bus_.notifyFd();
    if (fd < 0)
        return;
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &BusQt::distribue);
}

void BusQt::distribue()
{
    // A handler may run a nested event loop (a modal box): each message is taken before it is
    // handed on, so none is delivered twice.
    while (auto message = bus_.take())
        emit messageRecu(message->id, message->wParam, message->lParam);
}

} // namespace zr8::bus
