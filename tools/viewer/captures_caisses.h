#pragma once
// Screenshots of the cash-register ticket windows: a kind-0 ticket styled by its "leo.ini"
// codes and a kind-2 ticket.
#include <filesystem>

// Writes "ticket_caisse.png" and "ticket_strator.png" into `dossier`; false when one could not
// be written.
bool CapturesCaisses(const std::filesystem::path& dossier);
