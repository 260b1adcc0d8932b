#pragma once
// The multi-recorder download without its dialog: the general server's lists, then each
// site's files into a folder of its own under DONNEES, then the site list "sites_v2.ini".
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/shell/telechargement/telechargement_site.h"
#include "libs/store/sites.h"

// A site row as typed.
struct LigneSite {
    std::string nom, adresse, port;
};

struct OptionsMulti {
    bool serveurGeneral = false;
    std::string adresseGeneral, portGeneral; // as typed
    bool images = true;
    // The general server's list replaced the rows: the dialog shows them again.
    std::function<void(const std::vector<LigneSite>&)> lignesRemplacees;
    // The first site brought the look: the dialog reads it again; answers its logo file.
    std::function<std::string()> relitApparence;
};

enum class FinMulti {
    Termine,   // every site done and "sites_v2.ini" written: the dialog closes
    Abandon,   // stopped on an unreachable server: the dialog closes, the list is not written
    Interrompu // stopped before any site (missing list, empty name): the dialog stays
};

class TelechargementMulti {
public:
    // `lien` gives the progress step and the transfer settings; its address and port follow
    // the server asked.
    TelechargementMulti(DossiersSite dossiers, LienTelechargement lien);

    // 0 (done or skipped), -1 (stop everything) or -2 (skip the rest of this site). `site`
    // empty: no site folder, and a failure stops everything without a question.
    int TelechargeFichierSite(std::string_view nom, std::string_view site, int genre, bool dossierProgramme,
                              bool silencieux, bool dansDonnees);
    // The whole download over `lignes` (replaced by the general server's list when used).
    FinMulti Telecharge(const OptionsMulti& options, std::vector<LigneSite>& lignes);
    // The address and port asked last.
    const LienTelechargement& Lien() const { return lien_; }

private:
    FinMulti ServeurGeneral(const OptionsMulti& options, std::vector<LigneSite>& lignes);
    int TelechargeSite(const LigneSite& ligne, bool premier, const OptionsMulti& options);

    DossiersSite dossiers_;
    LienTelechargement lien_;
};

// The general server's recorder list as rows (at most 100); nothing when it cannot be read.
std::optional<std::vector<LigneSite>> LignesServeurGeneral(const std::filesystem::path& fichier);
// The site list written at the end of a download.
ListeSites ListeDesLignes(const OptionsMulti& options, const std::vector<LigneSite>& lignes);
