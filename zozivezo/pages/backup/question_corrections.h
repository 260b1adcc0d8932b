#pragma once
// The restore's question when the backup's configuration would be repaired by the load: which
// cameras it names without holding them, how many references the load would remove and from
// which records, then whether to restore with those corrections. Texts of the language table.
#include <string>

#include "libs/store/chargement/etat_chargement.h"

// The question's text (Windows-1252) for the repairs of a trial load; empty without any.
std::string QuestionCorrections(const ValeursChargement& reparations);
