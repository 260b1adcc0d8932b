#pragma once
// The message the mailer hands to the server after DATA: the From (the sender's name and
// address), To, Subject and Date headers,
// a blank line and the body, lines ended by CR LF. Texts are Windows-1252 bytes: a header with a
// byte above 127 is encoded ("=?windows-1252?B?...?="), and the body is declared Windows-1252.
#include <ctime>
#include <string>

#include "services/mail/arguments_mail.h"

namespace cmail {

std::string TexteMessage(const Envoi& envoi, std::time_t date);

} // namespace cmail
