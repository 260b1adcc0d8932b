/*
 * Shows the fixed refusal box; the French texts are literals converted by zr8::ansi.
 */
#include "zozivezo/window/logique/operation_interdite.h"

#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "libs/store/messages.h"

void AfficheOperationInterdite()
{
    AfficheMessage(zr8::ansi("Opération interdite"), zr8::ansi("Administration à distance"), zr8::BoiteOk, true);
}
