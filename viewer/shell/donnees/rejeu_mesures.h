#pragma once
// The measures family of the minute replay: the ".msr" side file of the minute (or the one beside
// a comparison player's minute or film), records ended by a line feed (a CR before it dropped) of
// a 6-digit time, a first field, the line number and the text, each ';'-ended; each due line is
// written to its own numbered "mesures_mag_<pane>_<counter>.tmp" in DONNEES (the counter runs
// 1 to 9999, then 0) and announced by QuelvoZr8WM_MAG_MESURES (0, counter).
#include <filesystem>
#include <optional>
#include <string>

#include "viewer/shell/donnees/diffusion_donnees.h"
#include "viewer/shell/donnees/rejeu_minute.h"

struct ReglagesMesures {
    ReglagesRejeu Rejeu = [] {
        ReglagesRejeu r;
        r.AttenteRemiseMs = 20;
        return r;
    }();
    DiffuseurDonnees Diffuse = DiffuseDonnees;
};
// The run's settings of the measures playback threads, set at start before they run.
ReglagesMesures& ReglagesMesuresVisu();

inline constexpr int32_t CompteurMesuresMax = 9999;
inline constexpr std::size_t LongueurTexteRecordMesure = 1499;

// An ".msr" record without its line end: its time, line number and text (one blank for a line
// number of 0 or below, else cut to 1,499); nothing when a ';' is missing.
struct RecordMesure {
    int32_t temps = 0;
    int32_t ligne = 0;
    std::string texte;
};
std::optional<RecordMesure> LitRecordMesure(std::string_view record);

class FamilleMesures : public FamilleRejeu {
public:
    FamilleMesures(int voie, std::filesystem::path donnees, DiffuseurDonnees diffuse);

    bool VoieLiee(const FicheVoie& fiche) const override;
    void CopieLiens(const FicheVoie& fiche) override;
    bool PrepareService() override;
    ElementRejeu Element(std::string_view fichier, std::size_t p) const override;
    bool Remet(const ElementRejeu& element) override;
    std::string_view ExtensionComparaison() const override { return "msr"; }

    int32_t Compteur() const { return compteur_; }

private:
    int voie_;
    std::filesystem::path donnees_;
    DiffuseurDonnees diffuse_;
    int32_t camera_ = -1, mesures_ = 0;
    int32_t compteur_ = 0;
};
