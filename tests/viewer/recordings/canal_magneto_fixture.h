#pragma once
// What the playback channel tests share: fixture minutes made from ffmpeg media (once per
// program), a clock per channel that runs 100 times faster than real time and stands in for the
// pane's overlay (each sleep takes the picture the channel handed over, and notes the minute's
// end), the viewer's locks and
// pane table in their start state, and the minute advance of the playback controls.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/recorder/media_test.h"
#include "platform/clock.h"
#include "services/recorder/fixtures_minutes.h"
#include "services/recorder/minute_en_cours.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/attente.h"
#include "support/temp_folder.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/th_magneto_voie.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/base/trace_visu.h"

namespace magneto_test {

namespace fs = std::filesystem;

inline const std::string Date = "14-12-2026";
inline constexpr int Heure = 10;

// A picture the overlay took: when (channel clock), its number in the channel's pass, the
// progress then, and its bytes.
struct ImageVue {
    int64_t ms = 0;
    uint32_t numero = 0;
    double avancement = 0;
    std::string octets;
    int minute = 0;
    uint64_t source = 0; // the camera the picture carries (source_voie.h)
    OrigineImage origine; // kept with garderOrigines: where a photo takes the picture again
};

class HorlogeCanal final : public zr8::Clock {
public:
    explicit HorlogeCanal(int voie) : voie_(voie) {}
    int64_t nowMs() override { return now_.load(); }
    void sleepMs(int64_t ms) override
    {
        PrendImage();
        {
            std::lock_guard<std::mutex> g(verrou_);
            attentes_.push_back({now_.load(), ms});
        }
        if (crochet_)
            crochet_(ms);
        now_ += ms > 0 ? ms : 0;
        std::this_thread::sleep_for(std::chrono::microseconds(ms > 0 ? ms * 10 : 1));
    }
    std::vector<ImageVue> Images()
    {
        std::lock_guard<std::mutex> g(verrou_);
        return images_;
    }
    std::size_t NombreImages()
    {
        std::lock_guard<std::mutex> g(verrou_);
        return images_.size();
    }
    // (when, how long) of every sleep.
    std::vector<std::pair<int64_t, int64_t>> Attentes()
    {
        std::lock_guard<std::mutex> g(verrou_);
        return attentes_;
    }
    // Moves the clock on, as a slow decode would.
    void Retarde(int64_t ms) { now_ += ms; }
    // When the pane's minute was first seen done at one of the channel's sleeps; 0 not yet.
    int64_t PremiereFin() const { return premiereFin_.load(); }
    // Where the channel writes the number of the picture it hands over.
    void Numeros(const std::atomic<uint32_t>* numeros) { numeros_ = numeros; }
    bool garderOctets = false;
    bool garderOrigines = false;
    std::function<void(int64_t)> crochet_; // set before the channel starts

private:
    void PrendImage()
    {
        ImageVue vue;
        bool prise = false;
        {
            GardeSectionUnitaire garde(voie_);
            FicheVoie& f = TableVoies[static_cast<std::size_t>(voie_)];
            if (f.MinuteTerminee != 0 && premiereFin_ == 0)
                premiereFin_ = now_.load();
            if (const auto image = f.Remise.Tient(); image.Octets != nullptr) {
                prise = true;
                vue.source = image.Origine.Source;
                vue.ms = now_.load();
                vue.avancement = f.AvancementMinute;
                if (const auto* n = numeros_.load())
                    vue.numero = n->load();
                if (garderOrigines)
                    vue.origine = image.Origine;
                if (garderOctets)
                    vue.octets.assign(reinterpret_cast<const char*>(image.Octets),
                                      static_cast<std::size_t>(image.Taille));
            }
            f.Remise.Relache();
        }
        if (!prise)
            return;
        vue.minute = PositionMagneto().Minute;
        std::lock_guard<std::mutex> g(verrou_);
        images_.push_back(std::move(vue));
    }

    int voie_;
    std::atomic<int64_t> now_{1000000};
    std::atomic<const std::atomic<uint32_t>*> numeros_{nullptr};
    std::atomic<int64_t> premiereFin_{0};
    std::mutex verrou_;
    std::vector<ImageVue> images_;
    std::vector<std::pair<int64_t, int64_t>> attentes_;
};

// The media of the suite (two seconds at 25 pictures a second, a key picture a second), made once.
inline fs::path DossierMedia()
{
    static zr8::test::TempFolder dossier;
    static const bool fait = recorder_test::FaitMedia(dossier.path(), "H264", ".264")
        && recorder_test::FaitMedia(dossier.path(), "MP4", ".m4v");
    EXPECT_TRUE(fait);
    return dossier.path();
}

class CanalMagnetoTest : public ::testing::Test {
protected:
    CanalMagnetoTest()
    {
        CreeSemaphores();
        FinApplication = 0;
        Visu().Mots.ModeDebug = 1;
        Visu().Mots.ModeDirectX = 0;
        Visu().Mots.EnregistreurLocal = 1;
        Visu().AdresseLocale = "10.9.9.9";
        Lecteur().ModeLive = 0;
        Lecteur().LiaisonLente = 0;
        NombreVoiesMosaique = 4;
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = 1.0});
    }
    ~CanalMagnetoTest() override
    {
        canaux.clear();
        Visu().Mots = MotsCommande{};
        Visu().AdresseLocale.clear();
        FermeSemaphores();
    }

    // Writes a camera's minutes from minute 0 of the hour ("F,-,P4000"...), from the suite's
    // media or from `media` (`imagesSeconde` pictures a second).
    void Minutes(const std::string& camera, CodecFlux codec, const std::string& minutes, const fs::path& media = {},
                 int imagesSeconde = 25)
    {
        DescriptionFixture d;
        d.racine = "c:\\rec\\" + camera;
        d.codec = codec;
        d.flux = !media.empty() ? media : DossierMedia() / (codec == CodecFlux::H264 ? "H264.264" : "MP4.m4v");
        d.date = Date;
        d.heure = Heure;
        d.premiereMinute = 0;
        d.imagesSeconde = imagesSeconde;
        d.minutes = *LitMinutesFixture(minutes);
        std::string erreur;
        ASSERT_TRUE(EcritFixture(d, disques(), erreur)) << erreur;
    }
    fs::path Fichier(const std::string& camera, int minute, const char* extension)
    {
        return *CheminMinuteLocal("c:\\rec\\" + camera, Date, Heure, minute, extension, disques());
    }
    // Pane `voie` plays camera `camera`.
    void Voie(int voie, const std::string& camera, int32_t codec)
    {
        GardeSectionUnitaire garde(voie);
        FicheVoie& f = TableVoies[static_cast<std::size_t>(voie)];
        std::snprintf(f.RacineEnregistrement, sizeof f.RacineEnregistrement, "c:\\rec\\%s", camera.c_str());
        std::snprintf(f.AdresseEnregistreur, sizeof f.AdresseEnregistreur, "127.0.0.1");
        f.CodecEnregistre = codec;
        f.EmplacementAffichage = voie;
        f.LectureActive = 1;
    }
    HorlogeCanal& Horloge(int voie)
    {
        auto& h = horloges[voie];
        if (!h)
            h = std::make_unique<HorlogeCanal>(voie);
        return *h;
    }
    OutilsMagneto Outils()
    {
        OutilsMagneto o = OutilsMagneto::Defaut();
        o.AfficheLogo = [this](int voie) { ++logos[voie]; };
        return o;
    }
    ThMagnetoVoie& Demarre(int voie, OutilsMagneto outils)
    {
        canaux.push_back(std::make_unique<ThMagnetoVoie>(false, voie, Horloge(voie), std::move(outils)));
        Horloge(voie).Numeros(&canaux.back()->NumeroImageRemise);
        return *canaux.back();
    }
    ThMagnetoVoie& Demarre(int voie) { return Demarre(voie, Outils()); }

    template <class F> static auto Lit(int voie, F f)
    {
        GardeSectionUnitaire garde(voie);
        return f(TableVoies[static_cast<std::size_t>(voie)]);
    }
    static bool Terminee(int voie) { return Lit(voie, [](FicheVoie& f) { return f.MinuteTerminee != 0; }); }

    // The minute advance of the playback controls: once every pane that plays has finished its
    // minute, their flags are cleared and the position moves to `seconde` of the next minute.
    bool AvanceMinute(const std::vector<int>& voies, int seconde = 0, int ms = 20000)
    {
        const bool toutes = zr8::test::waitUntil(
            [&] {
                for (int v : voies)
                    if (!Terminee(v))
                        return false;
                return true;
            },
            ms);
        if (!toutes)
            return false;
        for (int v : voies)
            Lit(v, [](FicheVoie& f) {
                f.MinuteTerminee = 0;
                f.AvancementMinute = 1.0;
                return 0;
            });
        PositionLecture p = PositionMagneto();
        p.Minute += 1;
        p.Seconde = seconde;
        FixePositionMagneto(p);
        return true;
    }
    // The recorder stand-in serving CAM1's recordings on loopback, its log in recorder.log;
    // `retardControleMs`: each playback query answered that late.
    std::unique_ptr<ServeurEnregistreur> EnregistreurCam1(int64_t retardControleMs = 0)
    {
        CameraServie camera;
        camera.libelle = "CAM1";
        camera.stockage = "c:\\rec\\CAM1";
        ParametresServeur p;
        p.disques = disques();
        p.donnees = dossier / "DONNEES";
        p.retardControleMs = retardControleMs;
        auto serveur =
            std::make_unique<ServeurEnregistreur>(p, std::vector<CameraServie>{camera}, journal, zr8::clock());
        return serveur->Demarre() ? std::move(serveur) : nullptr;
    }
    std::string Trace(int voie) { return zr8::test::readFile(FichierTrace(voie, ThMagnetoVoie::UniteTrace)); }
    fs::path disques() const { return dossier.path() / "drives"; }

    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv racine{"ZR8_ROOT", dossier.path().string()};
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier.path() / "run").string()};
    zr8::test::ScopedEnv lecteurs{"ZR8_DRIVES", (dossier.path() / "drives").string()};
    JournalEnregistreur journal{dossier / "recorder.log"};
    std::map<int, std::unique_ptr<HorlogeCanal>> horloges;
    std::array<std::atomic<int>, 16> logos{};
    std::vector<std::unique_ptr<ThMagnetoVoie>> canaux; // stopped before the clocks go
};

// How many times `texte` occurs in `dans`.
inline std::size_t Occurrences(const std::string& dans, const std::string& texte)
{
    std::size_t n = 0;
    for (auto i = dans.find(texte); i != std::string::npos; i = dans.find(texte, i + 1))
        ++n;
    return n;
}

} // namespace magneto_test
