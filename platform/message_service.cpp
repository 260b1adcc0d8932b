/*
 * Keeps the process's message service behind an atomic pointer that starts at a console fallback,
 * which prints the box to standard error and answers it as cancelled. The stop request is a
 * separate flag, only stored and reported here.
 */
#include "platform/message_service.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zr8 {

namespace {

class ConsoleMessageService final : public MessageService {
public:
    int affiche(const DemandeMessage& d) override
    {
        std::fprintf(stderr, "[%s] %s\n", d.titre.c_str(), d.texte.c_str());
        return reponseAnnulee(d.style);
    }
};

ConsoleMessageService consoleService;
std::atomic<bool> arret{false};
std::atomic<MessageService*> currentService{&consoleService};

} // namespace

MessageService& messageService() { return *currentService.load(); }

void setMessageService(MessageService* service)
{
    // A null service restores the console one, so messageService() can dereference the pointer
    // unchecked.
    currentService.store(service ? service : &consoleService);
}

int reponseAnnulee(int style)
{
    // Only the low four bits choose the buttons; icon bits are dropped. BoiteOuiNon with
    // BoiteIconeQuestion is 0x24, which leaves 4 and answers ReponseNon.
    switch (style & 0x0F) {
    case BoiteOk:
        return ReponseOk;
    case BoiteOuiNon:
        return ReponseNon;
    case 2: // Abandonner, Recommencer, Ignorer
        return ReponseIgnorer;
    default: // OK/Annuler, Oui/Non/Annuler, Recommencer/Annuler
        return ReponseAnnuler;
    }
}

void arreteBoites(bool arretDemande) { arret.store(arretDemande); }

bool boitesArretees() { return arret.load(); }

bool messagesOnConsole()
{
    const char* choix = std::getenv("ZR8_MESSAGES");
    return choix && std::strcmp(choix, "console") == 0;
}

} // namespace zr8
