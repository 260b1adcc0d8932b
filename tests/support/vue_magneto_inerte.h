#pragma once
// The playback controls' widgets and timers reduced to what the controller needs in a test:
// cursors at 0, a date picker that keeps the day it is given, timers that never fire.
#include <chrono>

#include "viewer/recordings/controle_magneto.h"

namespace zr8::test {

class VueMagnetoInerte final : public VueMagneto {
public:
    void Montre(const EtatCommandesMagneto&) override {}
    int Curseur(CurseurLecture) const override { return 0; }
    void FixeCurseur(CurseurLecture, int) override {}
    int LargeurCurseur(CurseurLecture) const override { return 600; }
    int GaucheCurseurMinute() const override { return 0; }
    std::chrono::year_month_day DateMagneto() const override { return date; }
    void FixeDateMagneto(std::chrono::year_month_day d) override { date = d; }
    std::chrono::year_month_day date{};
};

class MinuteurInerte final : public MinuteurMagneto {
public:
    void Demarre() override { actif_ = true; }
    void Arrete() override { actif_ = false; }
    bool Actif() const override { return actif_; }

private:
    bool actif_ = false;
};

} // namespace zr8::test
