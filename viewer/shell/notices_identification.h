#pragma once
// The log-on and log-off notices: a journal line on the recorder's own PC, otherwise
// "INFO_ZR8;CNX;<user>;" or "INFO_ZR8;DCNX;<user>;" to the recorder service. Never a password.
#include <string>

enum class Notice { Debut, Fin };

// The notice of the dialog's log-on (Debut) or of a log-off (Fin), for the current user.
void EcritNoticeIdentification(Notice notice);
// The automatic log-on of `login` at start: journal line "Logon Automatique" on the recorder's PC,
// else, outside multi-site mode, a "CNX" notice.
void EcritNoticeLogonAutomatique(const std::string& login);
