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
        switch (d.style & 0x0F) {
        case BoiteOuiNon:
        case BoiteOuiNonAnnuler:
            return ReponseOui;
        default:
            return ReponseOk;
        }
    }
};

ConsoleMessageService consoleService;
std::atomic<MessageService*> currentService{&consoleService};

} // namespace

MessageService& messageService() { return *currentService.load(); }

void setMessageService(MessageService* service)
{
    currentService.store(service ? service : &consoleService);
}

bool messagesOnConsole()
{
    const char* choix = std::getenv("ZR8_MESSAGES");
    return choix && std::strcmp(choix, "console") == 0;
}

} // namespace zr8
