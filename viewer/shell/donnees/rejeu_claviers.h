#pragma once
// The access keypad family of the minute replay: the ".axc" side file of the minute, records
// ended by CR LF of a 6-digit time, one separator and the event's three ';'-ended fields; each
// due event of a served access-control point is written to "clavier_mag.tmp" in DONNEES and
// announced by QuelvoZr8WM_MAG_CLAVIER (0, 0). A pane serves the points it links (5 at most)
// that no lower pane in playback links.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "viewer/shell/donnees/diffusion_donnees.h"
#include "viewer/shell/donnees/lignes_clavier.h"
#include "viewer/shell/donnees/rejeu_minute.h"

struct ReglagesClaviers {
    ReglagesRejeu Rejeu;
    DiffuseurDonnees Diffuse = DiffuseDonnees;
};
// The run's settings of the keypad playback threads, set at start before they run.
ReglagesClaviers& ReglagesClaviersVisu();

// An ".axc" record without its line end: its time and its event; nothing when a ';' is missing.
struct RecordClavier {
    int32_t temps = 0;
    EvenementClavier evenement;
};
std::optional<RecordClavier> LitRecordClavier(std::string_view record);

class FamilleClaviers : public FamilleRejeu {
public:
    FamilleClaviers(int voie, std::filesystem::path donnees, DiffuseurDonnees diffuse);

    bool VoieLiee(const FicheVoie& fiche) const override;
    void CopieLiens(const FicheVoie& fiche) override;
    bool PrepareService() override;
    ElementRejeu Element(std::string_view fichier, std::size_t p) const override;
    bool Remet(const ElementRejeu& element) override;

    // Whether a lower pane in playback links the access-control point `nom`.
    bool AccesDejaPris(const std::string& nom) const;

    int NbAcces() const { return static_cast<int>(NomsAcces.size()); }
    std::vector<std::string> NomsAcces;

private:
    int voie_;
    std::filesystem::path donnees_;
    DiffuseurDonnees diffuse_;
    LiensAcces liens_;
};
