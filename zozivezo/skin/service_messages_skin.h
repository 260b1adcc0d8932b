#pragma once
// The message service of the settings program: its own questions (DemandeOuiNon and
// DemandeOuiNonAnnuler) in the skinned dialog, every other box as the Qt programs show them.
#include "platform/message_service.h"
#include "controls/shell/service_messages_qt.h"

class TFormMessage;

class ServiceMessagesSkin final : public zr8::MessageService {
public:
    int affiche(const zr8::DemandeMessage& demande) override;

private:
    ServiceMessagesQt boites_;
};

// Fills the dialog from a question (texts, captions, the third button only for three
// captions) and places it at the active form (140 below, 300 right of its corner) or, without
// an active form, in the middle of the desktop.
void PrepareQuestion(TFormMessage& dialogue, const zr8::DemandeMessage& demande);
