#pragma once
// The restore's question when the backup's configuration would be repaired by the load (which
// cameras it names without holding them, how many references the load would remove and from
// which records) or when the recorder will rename recording folders for it (each folder change,
// one a line), then whether to restore. Texts of the language table.
#include <string>
#include <vector>

#include "libs/store/chargement/etat_chargement.h"
#include "libs/store/renommages_simultanes.h"

// The question's text (Windows-1252) for the repairs of a trial load and the folder changes of
// the restore; empty without either.
std::string QuestionRestauration(const ValeursChargement& reparations, const std::vector<RenommageDossier>& dossiers);
