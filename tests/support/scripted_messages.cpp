/*
 * Serves as the process's message service from construction to destruction, recording each request
 * before taking the next scripted answer.
 */
#include "support/scripted_messages.h"

namespace zr8::test {

ScriptedMessages::ScriptedMessages() { setMessageService(this); }

ScriptedMessages::~ScriptedMessages() { setMessageService(nullptr); }

int ScriptedMessages::affiche(const DemandeMessage& demande)
{
    shown.push_back(demande);
    if (answers.empty())
        return ReponseOk;
    int answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace zr8::test
