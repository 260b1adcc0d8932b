#pragma once
// The site list "sites_v2.ini" of DONNEES, as the dispatcher reads it in multi-site mode.
#include <filesystem>
#include <string_view>
#include <vector>

#include "dispatcher/etat_dispatch.h"

// Lines 1 to 3 (the general server) are skipped; line 4 is the site count, taken when it is
// 1 to 100 (else no site); then per site its name, its address and its port (not used).
// Each line loses its line end only. A missing file gives no site; a file that ends early
// leaves the remaining sites empty.
std::vector<SiteDispatch> LitSitesDispatch(const std::filesystem::path& fichier);

// A site name that names a sub-folder of DONNEES without leaving it.
bool NomDeSousDossier(std::string_view nom);
