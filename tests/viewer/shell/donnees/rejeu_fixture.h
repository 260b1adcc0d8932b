#pragma once
// What the data-source playback thread tests share: a clock whose sleeps are a few microseconds
// of real time, the real pane table and locks, a drives root for minute side files read in place
// and the shared playback position.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/recorder_path.h"
#include "support/attente.h"
#include "support/temp_folder.h"
#include "viewer/panes/table_voies.h"
#include "libs/recordings/fichier_minute.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

class HorlogeRapide final : public zr8::Clock {
public:
    int64_t nowMs() override { return now_.load(); }
    void sleepMs(int64_t ms) override
    {
        now_ += ms;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }

private:
    std::atomic<int64_t> now_{0};
};

class RejeuFixture : public ::testing::Test {
public:
    static constexpr const char* Racine = "c:\\rec\\cam1";
    static constexpr const char* Date = "14-12-2026";

protected:

    RejeuFixture()
        : disques_("ZR8_DRIVES", (dossier / "drives").string()), run_("ZR8_RUNTIME_DIR", (dossier / "run").string())
    {
        CreeSemaphores();
        FinApplication = 0;
        Visu() = EtatVisualisateur{};
        Visu().Dossiers.DossierDonnees = dossier / "DONNEES";
        Visu().Mots.EnregistreurLocal = 1;
        std::filesystem::create_directories(dossier / "DONNEES");
        FixePosition(7, 0);
    }
    ~RejeuFixture() override
    {
        for (int voie = 0; voie < 16; ++voie)
            Modifie(voie, Vide);
        FermeSemaphores();
    }

    // The pane fields these tests set, as a new record has them.
    static void Vide(FicheVoie& f)
    {
        f.LectureActive = f.LecturePause = f.DemandeTicketSuivant = f.VoieComparaison = 0;
        f.LiensAcces = {};
        f.MesuresLiees = 0;
        f.NumeroCamera = -1;
        f.ImagePlan[0] = f.RacineEnregistrement[0] = '\0';
    }
    static void Modifie(int voie, const std::function<void(FicheVoie&)>& change)
    {
        GardeSectionUnitaire garde(voie);
        change(TableVoies[voie]);
    }
    static uint8_t Champ(int voie, uint8_t FicheVoie::*champ)
    {
        GardeSectionUnitaire garde(voie);
        return TableVoies[voie].*champ;
    }
    static void FixePosition(int minute, int seconde)
    {
        ModifiePositionMagneto([&](PositionLecture& p) {
            p.DateMagneto = Date;
            p.Heure = 10;
            p.Minute = minute;
            p.Seconde = seconde;
        });
    }
    // Writes a side file under the drives root at its recorder path.
    void EcritAnnexe(const std::string& cheminEnregistreur, const std::string& octets)
    {
        const auto local = *zr8::localPathOfRecorderPath(cheminEnregistreur);
        std::filesystem::create_directories(local.parent_path());
        zr8::test::writeFile(local, octets);
    }
    void EcritMinute(int minute, const char* extension, const std::string& octets, const char* racine = Racine)
    {
        EcritAnnexe(NomMinuteLecture(racine, Date, 10, minute, extension), octets);
    }
    // Lets the thread run `ms` of its clock.
    void Laisse(int64_t ms)
    {
        const int64_t fin = horloge.nowMs() + ms;
        ASSERT_TRUE(zr8::test::waitUntil([&] { return horloge.nowMs() >= fin; }));
    }

    zr8::test::TempFolder dossier;
    HorlogeRapide horloge;

private:
    zr8::test::ScopedEnv disques_, run_;
};
