#pragma once
// The cash-register family of the minute replay: the ".cai" (kind 0) or ".str" (kind 2) side
// file of the minute, records of a 6-digit time, a 6-digit length n and n bytes; each due
// record of a served register is written to "caisse_mag<code>.tmp" in DONNEES and announced by
// QuelvoZr8WM_MAG_CAISSES (code, 0). A pane serves the registers it links that no lower pane
// in playback links.
#include <filesystem>
#include <vector>

#include "viewer/shell/donnees/diffusion_donnees.h"
#include "viewer/shell/donnees/rejeu_minute.h"

struct ReglagesCaisses {
    bool Leo = true; // kind-0 layout (a register of kind 0 exists), else kind 2
    ReglagesRejeu Rejeu;
    DiffuseurDonnees Diffuse = DiffuseDonnees;
};
// The run's settings of the ticket playback threads, set at start before they run.
ReglagesCaisses& ReglagesCaissesVisu();

inline constexpr int MaxCaissesServies = 5;
inline constexpr int32_t LongueurMinRecordCaisse = 20;

class FamilleCaisses : public FamilleRejeu {
public:
    FamilleCaisses(int voie, bool leo, std::filesystem::path donnees, DiffuseurDonnees diffuse);

    void Debut(const FicheVoie& fiche) override;
    bool VoieLiee(const FicheVoie& fiche) const override;
    void CopieLiens(const FicheVoie& fiche) override;
    bool PrepareService() override;
    ElementRejeu Element(std::string_view fichier, std::size_t p) const override;
    bool Remet(const ElementRejeu& element) override;

    const std::vector<int32_t>& Servies() const { return servies_; }

private:
    bool Servie(int32_t code) const;

    int voie_;
    bool leo_;
    std::filesystem::path donnees_;
    DiffuseurDonnees diffuse_;
    int32_t codeGenre2_ = 0; // kind 2: the pane's first linked register, taken at start
    LiensCaisses liens_;
    std::vector<int32_t> servies_;
};
