#pragma once
// The playback controls' widgets and timers reduced to what a started playback needs: cursors at
// 0, the date picker on 14 December 2026, timers that never fire.
#include <chrono>

#include "viewer/recordings/controle_magneto.h"

class VueArretee final : public VueMagneto {
public:
    void Montre(const EtatCommandesMagneto&) override {}
    int Curseur(CurseurLecture) const override { return 0; }
    void FixeCurseur(CurseurLecture, int) override {}
    int LargeurCurseur(CurseurLecture) const override { return 600; }
    int GaucheCurseurMinute() const override { return 0; }
    std::chrono::year_month_day DateMagneto() const override
    {
        return std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{14}};
    }
    void FixeDateMagneto(std::chrono::year_month_day) override {}
};

class MinuteurInerte final : public MinuteurMagneto {
public:
    void Demarre() override { actif_ = true; }
    void Arrete() override { actif_ = false; }
    bool Actif() const override { return actif_; }

private:
    bool actif_ = false;
};
