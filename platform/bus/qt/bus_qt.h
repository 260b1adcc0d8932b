#pragma once
// Hands the messages of the process's bus endpoint to the Qt event loop: every form that
// listens connects to messageRecu, as each form sees every message posted to all windows.
#include <QObject>
#include <QSocketNotifier>

#include "platform/bus/bus.h"

namespace zr8::bus {

class BusQt final : public QObject {
    Q_OBJECT
public:
    // The bus must have its endpoint open and outlive this object.
    explicit BusQt(Bus& bus, QObject* parent = nullptr);
    Bus& bus() { return bus_; }

signals:
    void messageRecu(quint32 id, quint32 wParam, quint32 lParam);

private:
    void distribue();

    Bus& bus_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace zr8::bus
