#include "dispatcher/boucle_dispatch.h"

#include <poll.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "dispatcher/aiguillage.h"

namespace {

// Datagrams routed between two looks at the bus, so that a stop message is never held back
// by a long burst and the process's own copies of its broadcasts are drained as it goes.
constexpr int DatagrammesParTour = 64;

// Messages waiting on the bus: only the urgent stop concerns the dispatcher.
bool ArretUrgentRecu(zr8::bus::Bus& bus, const IdsMessages& ids)
{
    while (auto message = bus.take())
        if (message->id == ids[MessageZr8::ARRET_URGENT])
            return true;
    return false;
}

void Aiguille(ContexteDispatch& contexte, const std::string& recu, const std::string& expediteur)
{
    try {
        AiguilleDatagramme(contexte, recu, expediteur);
    } catch (const std::exception& erreur) {
        std::fprintf(stderr, "zr8_dis: %s\n", erreur.what());
    }
}

// A datagram the listener dropped for its length: one journal line, quoting its first bytes.
void JournaliseHorsTaille(ContexteDispatch& contexte, std::string_view debut, std::size_t taille)
{
    contexte.NoteDatagrammeIgnore("ignor\xE9 : " + std::to_string(taille) + " octets au lieu de "
                                  + std::to_string(TailleMinDatagramme) + " \xE0 " + std::to_string(TailleMaxDatagramme));
    contexte.EcritNotesJournal(debut.substr(0, LargeurDatagrammeCite));
}

// Routes the datagrams waiting on the listener, a bounded number at a time; true once a
// stop datagram was routed.
bool RouteDatagrammes(ContexteDispatch& contexte, EcouteUdp& ecoute)
{
    std::string recu, expediteur;
    for (int n = 0; n < DatagrammesParTour; ++n) {
        EcouteUdp::Lecture lecture = ecoute.LitDatagramme(recu, expediteur);
        if (lecture == EcouteUdp::Lecture::Vide)
            break;
        if (lecture == EcouteUdp::Lecture::Recu)
            Aiguille(contexte, recu, expediteur);
        else if (lecture == EcouteUdp::Lecture::Rejete && ecoute.TailleRejetee() > 0)
            JournaliseHorsTaille(contexte, recu, ecoute.TailleRejetee());
        if (contexte.etat.FinDemandee)
            return true;
    }
    return false;
}

} // namespace

void ExecuteBoucleDispatch(ContexteDispatch& contexte, EcouteUdp& ecoute, zr8::bus::Bus& bus,
                                  const IdsMessages& ids)
{
    pollfd attente[2] = {{bus.notifyFd(), POLLIN, 0}, {ecoute.Ouverte() ? ecoute.Descripteur() : -1, POLLIN, 0}};
    for (;;) {
        if (::poll(attente, 2, -1) < 0 && errno != EINTR)
            std::perror("zr8_dis: poll");
        if (ArretUrgentRecu(bus, ids))
            return;
        if ((attente[1].revents & POLLIN) != 0 && RouteDatagrammes(contexte, ecoute))
            return;
    }
}
