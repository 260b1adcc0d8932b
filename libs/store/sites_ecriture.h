#pragma once
// Writing the site list "sites_v2.ini" (format and reader: sites.h), replaced in one rename.
#include <filesystem>

#include "libs/store/sites.h"

// The general-server lines, the site count, then each site's name (cut to 20 characters),
// address (cut to 40) and port, every line ending with CR LF. False when it could not be written.
bool EcritSites(const std::filesystem::path& fichier, const ListeSites& liste);
