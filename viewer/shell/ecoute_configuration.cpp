/*
 * Waits on a local UDP socket for the reload order and runs the configuration push it asks for. An
 * accepted order arms TimerReload, or only raises a flag while a push is under way; the timer's
 * handler repeats the push until a round ends with that flag still down. The two private flags are
 * what links the handlers.
 */
#include "viewer/shell/ecoute_configuration.h"

#include <QCursor>
#include <QGuiApplication>

#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"

EcouteConfiguration::EcouteConfiguration(QObject* parent) : QObject(parent), TimerReload(new QTimer(this))
{
    TimerReload->setObjectName("TimerReload");
    TimerReload->setSingleShot(true);
    // Starting a running timer restarts it, so orders that follow each other within 10 ms end in
    // one push.
    TimerReload->setInterval(10);
    connect(TimerReload, &QTimer::timeout, this, [this] { TimerReloadTimer(); });
    connect(&socket_, &QUdpSocket::readyRead, this, [this] { UDPConfigDataAvailable(); });
}

bool EcouteConfiguration::Ecoute(int32_t port)
{
    if (port <= 0 || port > 65535)
        return false;
    return socket_.bind(QHostAddress::LocalHost, static_cast<quint16>(port));
}

void EcouteConfiguration::UDPConfigDataAvailable()
{
    while (socket_.hasPendingDatagrams()) {
        char octets[TailleMaxDatagrammeConfiguration];
        const qint64 lus = socket_.readDatagram(octets, sizeof octets);
        // Drops a failed read (-1) before the count becomes an unsigned length, where it would be
        // huge.
        if (lus < 1)
            continue;
        if (Visu().Mots.ModeMultiSites || !EstOrdreRechargement(std::string_view(octets, std::size_t(lus))))
            continue;
        if (pousseeEnCours_)
            ordreRecuPendantPoussee_ = true;
        else
            TimerReload->start();
    }
}

PousseeConfiguration EcouteConfiguration::ReglagesPoussee() const
{
    // Works on a copy, so the values and default cursor functions filled in below do not stick in
    // Reglages.
    PousseeConfiguration p = Reglages;
    p.DossierDonnees = Visu().Dossiers.DossierDonnees;
    p.AdresseServeur = Lecteur().AdresseServeur;
    p.PortServeur = Visu().PortServeur;
    if (!p.Sablier)
        p.Sablier = [] { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); };
    if (!p.RemetCurseur)
        p.RemetCurseur = [] { QGuiApplication::restoreOverrideCursor(); };
    return p;
}

void EcouteConfiguration::TimerReloadTimer()
{
    TimerReload->stop();
    if (pousseeEnCours_)
        return;
    pousseeEnCours_ = true;
    const PousseeConfiguration p = ReglagesPoussee();
    ContenusPousses envoyes;
    // The orders that come during a round (its sends, its box) make one more round, which sends
    // only what changed since.
    IssuePoussee issue = IssuePoussee::Envoyee;
    do {
        // Lowered before the push, not after it: an order that comes during the push must still be
        // seen by the loop's test.
        ordreRecuPendantPoussee_ = false;
        issue = PousseConfiguration(p, envoyes);
    } while (issue != IssuePoussee::Echec && ordreRecuPendantPoussee_);
    if (issue == IssuePoussee::Echec) {
        // An order that came during the failed round (its error box) is a new push, run now.
        pousseeEnCours_ = false;
        if (ordreRecuPendantPoussee_)
            TimerReload->start();
        return;
    }
    // Both are set before Fermeture runs, so that the closing finds them.
    Lecteur().FermetureSansQuestion = 1;
    Lecteur().FermetureApresPoussee = 1;
    if (Fermeture)
        Fermeture();
}
