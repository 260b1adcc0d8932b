#pragma once
// The site list "sites_v2.ini" of DONNEES, as the dispatcher keeps it in multi-site mode.
#include <filesystem>
#include <vector>

#include "dispatcher/etat_dispatch.h"

// The sites of the store's reader (lines 1 to 3, the general server, are not used), each
// address cut to the 20 characters a sender's dotted address is compared with.
std::vector<SiteDispatch> LitSitesDispatch(const std::filesystem::path& fichier);
