#pragma once
// A message service that records every box and answers from a script.
#include <deque>
#include <vector>

#include "platform/message_service.h"

namespace zr8::test {

class ScriptedMessages final : public MessageService {
public:
    ScriptedMessages();  // installs itself as the process's service
    ~ScriptedMessages(); // restores the default service
    int affiche(const DemandeMessage& demande) override;

    std::deque<int> answers;            // next answers; ReponseOk when empty
    std::vector<DemandeMessage> shown;  // every box, in order
};

} // namespace zr8::test
