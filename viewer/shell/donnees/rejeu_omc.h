#pragma once
// The OMC register family of the minute replay: the ".omc" side file of the minute, 959-byte
// records stamped with their minute, second and milliseconds. Each due record is written to
// "omc_mag_<code>_<r>.tmp" in DONNEES (r drawn from 0 to 499,999) and announced by
// QuelvoZr8WM_MAG_OMC (r, code). Every pane showing the register hands its records over.
#include <cstdint>
#include <filesystem>
#include <functional>

#include "viewer/shell/donnees/diffusion_donnees.h"
#include "viewer/shell/donnees/rejeu_minute.h"

struct ReglagesOMC {
    ReglagesRejeu Rejeu = [] {
        ReglagesRejeu r;
        r.AttenteRemiseMs = 20;
        r.FinDePas = false;
        return r;
    }();
    DiffuseurDonnees Diffuse = DiffuseDonnees;
    std::function<int32_t()> Tirage; // the hand-off number; a random one when empty
};
// The run's settings of the OMC playback threads, set at start before they run.
ReglagesOMC& ReglagesOMCVisu();

inline constexpr int32_t TirageMaxOMC = 499'999;

class FamilleOMC : public FamilleRejeu {
public:
    FamilleOMC(std::filesystem::path donnees, DiffuseurDonnees diffuse, std::function<int32_t()> tirage = {});

    bool VoieLiee(const FicheVoie& fiche) const override;
    void CopieLiens(const FicheVoie& fiche) override;
    bool PrepareService() override;
    std::string CheminMinute(std::string_view racine, const PositionLecture& position) const override;
    ElementRejeu Element(std::string_view fichier, std::size_t p) const override;
    bool Remet(const ElementRejeu& element) override;

private:
    std::filesystem::path donnees_;
    DiffuseurDonnees diffuse_;
    std::function<int32_t()> tirage_;
    int32_t code_ = 0;
};

std::filesystem::path CheminOMCLecture(const std::filesystem::path& donnees, int code, int numero);
