#pragma once
// Message boxes of the Qt programs, behind the message service.
#include "platform/message_service.h"

class ServiceMessagesQt final : public zr8::MessageService {
public:
    int affiche(const zr8::DemandeMessage& demande) override;
};
