#pragma once
// What the comparison tests share: MJPEG files whose pictures tell their index by their colour
// (real JPEG pictures), a clock that runs far faster than real time, pictures that record what
// the players show, and the viewer's locks and pane table in their start state.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "libs/codec/photo_jpeg.h"
#include "platform/clock.h"
#include "platform/recorder_path.h"
#include "support/temp_folder.h"
#include "viewer/panes/table_voies.h"
#include "libs/recordings/fichier_minute.h"
#include "viewer/recordings/comparaison/images_comparaison.h"
#include "viewer/recordings/comparaison/joueur_comparaison.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace comparaison_test {

namespace fs = std::filesystem;

inline const std::string Date = "14-12-2026";
inline constexpr int Heure = 10;

// A 16 x 16 picture of one colour: blue (index mod 50) x 5, green (index / 50) x 10.
inline std::string JpegIndex(int index, int largeur = 16, int hauteur = 16)
{
    ImageRvb image{largeur, hauteur, std::vector<uint8_t>(static_cast<std::size_t>(largeur) * hauteur * 3)};
    for (std::size_t i = 0; i < image.pixels.size(); i += 3) {
        image.pixels[i] = 100;
        image.pixels[i + 1] = static_cast<uint8_t>(index / 50 * 10);
        image.pixels[i + 2] = static_cast<uint8_t>(index % 50 * 5);
    }
    const auto jpeg = EncodeJpeg(image);
    return jpeg ? std::string(jpeg->begin(), jpeg->end()) : std::string();
}

// The index a picture shown tells (its first pixel, BGR).
inline int IndexImage(const std::vector<uint8_t>& bmp)
{
    if (bmp.size() < 57)
        return -1;
    return static_cast<int>(std::lround(bmp[55] / 10.0)) * 50 + static_cast<int>(std::lround(bmp[54] / 5.0));
}

inline std::string Le32(uint32_t v)
{
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}

// A recording: the 8-byte header (count, duration) and the pictures joined.
inline void EcritMjp(const fs::path& fichier, int nbImages, uint32_t dureeMs)
{
    std::string octets = Le32(static_cast<uint32_t>(nbImages)) + Le32(dureeMs);
    for (int i = 0; i < nbImages; ++i)
        octets += JpegIndex(i);
    fs::create_directories(fichier.parent_path());
    zr8::test::writeFile(fichier, octets);
}

// Far faster than real time: each millisecond slept takes a microsecond.
class HorlogeRapide final : public zr8::Clock {
public:
    int64_t nowMs() override { return now_.load(); }
    void sleepMs(int64_t ms) override
    {
        now_ += ms > 0 ? ms : 0;
        std::this_thread::sleep_for(std::chrono::microseconds(ms > 0 ? ms : 1));
    }

private:
    std::atomic<int64_t> now_{1000000};
};

// A picture of the dialog that keeps each picture it is given, with the clock's time then.
class ImageEnregistree final : public SurfaceComparaison {
public:
    explicit ImageEnregistree(zr8::Clock& horloge) : horloge_(horloge) {}
    const std::vector<uint8_t>& Bmp() const override { return bmp_; }
    void ChargeBmp(std::vector<uint8_t> bmp) override
    {
        std::lock_guard<std::mutex> g(verrou_);
        bmp_ = bmp;
        vues_.push_back({horloge_.nowMs(), std::move(bmp)});
    }
    struct Vue {
        int64_t ms;
        std::vector<uint8_t> bmp;
    };
    std::vector<Vue> Vues()
    {
        std::lock_guard<std::mutex> g(verrou_);
        return vues_;
    }
    std::size_t Nombre()
    {
        std::lock_guard<std::mutex> g(verrou_);
        return vues_.size();
    }
    void Pose(std::vector<uint8_t> bmp) { bmp_ = std::move(bmp); }

private:
    zr8::Clock& horloge_;
    std::mutex verrou_;
    std::vector<uint8_t> bmp_;
    std::vector<Vue> vues_;
};

class ComparaisonTest : public ::testing::Test {
protected:
    ComparaisonTest()
    {
        CreeSemaphores();
        FinApplication = 0;
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        for (int j = 0; j < NombreJoueursComparaison; ++j)
            ModifieJoueurComparaison(j, [](JoueurComparaison& p) { p = JoueurComparaison{}; p.DateTexte = Date; p.Heure = Heure; });
        PublieImagesComparaison(&image1, &image2);
    }
    ~ComparaisonTest() override
    {
        PublieImagesComparaison(nullptr, nullptr);
        FermeSemaphores();
    }

    // The minute file of camera `camera` at minute `minute` of the test hour.
    fs::path Minute(const std::string& camera, int minute)
    {
        return *zr8::localPathOfRecorderPath(NomMinuteLecture("c:\\rec\\" + camera, Date, Heure, minute, ".mjp"),
                                             disques());
    }
    template <class F> static auto Voie(int voie, F f)
    {
        GardeSectionUnitaire garde(voie);
        return f(TableVoies[static_cast<std::size_t>(voie)]);
    }
    static bool Terminee(int voie) { return Voie(voie, [](FicheVoie& f) { return f.MinuteTerminee != 0; }); }
    // Lends pane `voie` to its player with the camera's recording root.
    static void Prete(int voie, const std::string& camera)
    {
        Voie(voie, [&](FicheVoie& f) {
            f.VoieComparaison = 1;
            std::snprintf(f.ImagePlan, sizeof f.ImagePlan, "c:\\rec\\%s", camera.c_str());
            return 0;
        });
    }
    fs::path disques() const { return dossier.path() / "drives"; }

    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv racine{"ZR8_ROOT", dossier.path().string()};
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier.path() / "run").string()};
    zr8::test::ScopedEnv lecteurs{"ZR8_DRIVES", (dossier.path() / "drives").string()};
    HorlogeRapide horloge;
    ImageEnregistree image1{horloge}, image2{horloge};
};

} // namespace comparaison_test
