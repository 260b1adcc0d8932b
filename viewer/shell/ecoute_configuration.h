#pragma once
// The listener of the settings program's "Reload" datagram on a remote client. Only this
// machine's settings program sends it, so the socket listens on the loopback address alone.
// The push of the configuration to the recorder is not built yet: datagrams are read and dropped.
#include <QUdpSocket>
#include <cstdint>

class EcouteConfiguration : public QObject {
public:
    explicit EcouteConfiguration(QObject* parent = nullptr);
    // Binds 127.0.0.1:port; false when the port is taken or out of range.
    bool Ecoute(int32_t port);
    QUdpSocket& Socket() { return socket_; }

private:
    void Lit();
    QUdpSocket socket_;
};
