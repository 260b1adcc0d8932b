#pragma once
// The seven probe sockets of the discovery dialog, on the main thread: each is bound to its
// local port with address reuse, sends its probe once and hands every reply (at most 50,000
// bytes) with its sender to the dialog.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "zozivezo/window/decouverte/sondes.h"

class QUdpSocket;

class PrisesSondes final : public QObject {
public:
    // A reply of a probe socket and its sender in dotted decimal.
    using Reception = std::function<void(Sonde, const std::string& donnees, const std::string& expediteur)>;

    PrisesSondes(const ParametresDecouverte& parametres, Reception reception, QObject* parent = nullptr);

    // Opens the multicast DNS socket as a listener joined to its group; false when refused.
    bool OuvreEcouteDns();
    // Sends the multicast DNS query from that socket; false when not sent.
    bool EnvoieRequeteDns();
    // Aborts a vendor socket, binds it again and sends its probe to the broadcast address;
    // false when any step failed (that probe only is skipped).
    bool EnvoieSonde(Sonde sonde, const QString& broadcast);

private:
    bool Lie(Sonde sonde);
    void Lit(Sonde sonde);

    ParametresDecouverte parametres_;
    Reception reception_;
    QUdpSocket* prises_[NbSondes] = {};
};
