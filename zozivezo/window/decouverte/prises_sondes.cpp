/*
 * Creates one UDP socket per probe and passes each valid datagram through Lit to the reception
 * callback, tagged with the probe it answers. A vendor probe binds its socket and sends in a
 * single call. The multicast DNS socket is opened first by OuvreEcouteDns and queried afterwards
 * by EnvoieRequeteDns, which sends nothing unless the socket is bound. The sockets are children of
 * this object and are destroyed with it.
 */
#include "zozivezo/window/decouverte/prises_sondes.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <QVariant>

namespace {

constexpr qint64 TailleMaxReponse = 50000;

// The interface holding a dotted address; an invalid one for "" (the system's choice).
QNetworkInterface InterfaceDe(const std::string& adresse)
{
    if (adresse.empty())
        return {};
    const QHostAddress cible(QString::fromStdString(adresse));
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip() == cible)
                return i;
    return {};
}

} // namespace

PrisesSondes::PrisesSondes(const ParametresDecouverte& parametres, Reception reception, QObject* parent)
    : QObject(parent), parametres_(parametres), reception_(std::move(reception))
{
    for (Sonde s : ToutesSondes) {
        auto* prise = new QUdpSocket(this);
        prise->setObjectName(NomSonde(s));
        // The probe is captured by value because the loop variable is gone by the time a reply
        // arrives.
        connect(prise, &QUdpSocket::readyRead, this, [this, s] { Lit(s); });
        prises_[int(s)] = prise;
    }
}

bool PrisesSondes::Lie(Sonde sonde)
{
    QUdpSocket* prise = prises_[int(sonde)];
    // A bound socket cannot be bound again, so it is first reset. Replies still waiting on it are
    // discarded.
    prise->abort();
    return prise->bind(QHostAddress::AnyIPv4, parametres_.Ports(sonde).local,
                       QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
}

bool PrisesSondes::OuvreEcouteDns()
{
    if (!Lie(Sonde::WS))
        return false;
    QUdpSocket* ws = prises_[int(Sonde::WS)];
    const QHostAddress groupe(QString::fromStdString(parametres_.groupeDns));
    const QNetworkInterface interface = InterfaceDe(parametres_.interfaceMulticast);
    // This sets the way out for sent multicast; the join below sets where the group is heard. Both
    // need the same interface, or the query and its answers could use different networks.
    if (interface.isValid())
        ws->setMulticastInterface(interface);
    return interface.isValid() ? ws->joinMulticastGroup(groupe, interface) : ws->joinMulticastGroup(groupe);
}

bool PrisesSondes::EnvoieRequeteDns()
{
    QUdpSocket* ws = prises_[int(Sonde::WS)];
    if (ws->state() != QAbstractSocket::BoundState)
        return false;
    ws->setSocketOption(QAbstractSocket::MulticastLoopbackOption, QVariant(1));
    const auto charge = ChargeSonde(Sonde::WS);
    // True means the system accepted the whole payload as one datagram, not that a camera received
    // it.
    return ws->writeDatagram(reinterpret_cast<const char*>(charge.data()), qint64(charge.size()),
                             QHostAddress(QString::fromStdString(parametres_.groupeDns)),
                             parametres_.Ports(Sonde::WS).distant)
        == qint64(charge.size());
}

bool PrisesSondes::EnvoieSonde(Sonde sonde, const QString& broadcast)
{
    const QHostAddress destination(broadcast.trimmed());
    // Lie comes last so that a refused address leaves the socket as it was. The multicast DNS
    // probe is excluded because rebinding its socket would drop the group membership.
    if (sonde == Sonde::WS || destination.protocol() != QAbstractSocket::IPv4Protocol || !Lie(sonde))
        return false;
    const auto charge = ChargeSonde(sonde);
    return prises_[int(sonde)]->writeDatagram(reinterpret_cast<const char*>(charge.data()), qint64(charge.size()),
                                              destination, parametres_.Ports(sonde).distant)
        == qint64(charge.size());
}

void PrisesSondes::Lit(Sonde sonde)
{
    QUdpSocket* prise = prises_[int(sonde)];
    // The queue is drained completely: Qt does not signal readyRead again for new datagrams while
    // an earlier one is left unread.
    while (prise->hasPendingDatagrams()) {
        const QNetworkDatagram d = prise->receiveDatagram(TailleMaxReponse);
        if (!d.isValid())
            return;
        const QByteArray donnees = d.data();
        // Going through the IPv4 number gives plain dotted decimal even when the sender is
        // reported as an IPv4-mapped IPv6 address.
        const std::string expediteur = QHostAddress(d.senderAddress().toIPv4Address()).toString().toStdString();
        reception_(sonde, std::string(donnees.constData(), std::size_t(donnees.size())), expediteur);
    }
}
