#pragma once
// The 16 title bars of the panes, slot s = pane + 1: their icons and data-source label refreshed
// from the pane records, their alarm marks cleared. The main window installs its controls behind
// SurfaceTitres; without one only the pane records change.
#include <cstdint>
#include <string>
#include <vector>

struct FicheVoie;

class SurfaceTitres {
public:
    virtual ~SurfaceTitres() = default;
    // Empties the alarm list under the panes.
    virtual void VideListeAlarmes() = 0;
    // Shows or hides control "<racine><s>" of title bar s; a missing control is skipped.
    virtual void MontreControle(int s, const char* racine, bool visible) = 0;
    virtual void LibelleDonnees(int s, const std::string& texte) = 0; // caption of "L<s>"
    virtual void CouleurTitre(int s, int32_t couleur) = 0;           // "Titre<s>", 0x00BBGGRR
    // The all-sound button is down.
    virtual bool ToutSon() const = 0;
    // Shows the data-source windows of pane `voie` (its registers' ticket windows).
    virtual void AfficheFenetresDonnees(int voie) = 0;
};

SurfaceTitres* SurfaceTitresInstallee();
void InstalleSurfaceTitres(SurfaceTitres* surface);

// The register kinds of the installation: a register of model 0 (LEO) or of model 2 (Strator).
struct CaissesSite {
    bool PresenceLeo = false;
    bool PresenceStrator = false;
};
CaissesSite& TypesCaisses();
// The kinds found among the register models of the register file.
CaissesSite TypesCaissesDe(const std::vector<int32_t>& modeles);

// The data-source label of a pane: hidden, shown with its caption unchanged (empty texte), or
// shown with texte.
struct LibelleSource {
    bool Visible = false;
    std::string Texte;
};
LibelleSource LibelleSourceVoie(const FicheVoie& v, const CaissesSite& caisses);
// The first link (of those in use) to a register coded 1..16 that opens its ticket by itself;
// -1 when none, or when the register kind is neither LEO nor Strator.
int LienOuvertureAuto(const FicheVoie& v, const CaissesSite& caisses);

// The sound of a pane: allowed, and on or forced by the all-sound button.
bool SonVoie(const FicheVoie& v, bool toutSon);
