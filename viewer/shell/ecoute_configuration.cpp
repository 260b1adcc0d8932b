#include "viewer/shell/ecoute_configuration.h"

#include <QNetworkDatagram>

EcouteConfiguration::EcouteConfiguration(QObject* parent) : QObject(parent)
{
    connect(&socket_, &QUdpSocket::readyRead, this, [this] { Lit(); });
}

bool EcouteConfiguration::Ecoute(int32_t port)
{
    if (port <= 0 || port > 65535)
        return false;
    return socket_.bind(QHostAddress::LocalHost, static_cast<quint16>(port));
}

void EcouteConfiguration::Lit()
{
    while (socket_.hasPendingDatagrams())
        socket_.receiveDatagram();
}
