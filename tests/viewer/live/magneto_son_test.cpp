// Recorded sound of a pane: minute ".pcm" files of a recording tree opened in place, handed to
// the pane's sound buffer from the position's second, following the position and the pause.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <string>
#include <vector>

#include "support/attente.h"
#include "support/temp_folder.h"
#include "tests/viewer/live/transport_fixture.h"
#include "tests/viewer/base/enregistreur_scripte.h"
#include "libs/recordings/fin_transfert.h"
#include "libs/recordings/genres_transfert.h"
#include "viewer/recordings/th_magneto_son.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/comparaison/joueur_comparaison.h"

namespace fs = std::filesystem;
using namespace live_test;

namespace {

// Each test starts the real sound thread and plays the part of the pane's playback thread itself.
// The sound thread puts bytes in TamponSonVoie and their count in LongueurSonVoie; the test copies
// them and sets the count back to 0, which frees the buffer for the next block. Both sides share
// the TableVoies entry under its section lock, while position, pause and sound switches are
// changed to see what comes next. The bytes taken are compared with the file written beforehand.
// The thread must end before the buffer is detached, so tests hold it as a local object.
constexpr int V = 2;
// Bytes in one second of sound: second 3 of a file starts at byte 24000, and the 16000-byte buffer
// holds two seconds.
constexpr int Seconde = 8000;

class MagnetoSon : public TransportTest {
protected:
    // With ZR8_DRIVES set, the drive path "c:\enr\CAM2" is found under drives/c/enr/CAM2 of the
    // test folder, which is where Minute() writes.
    MagnetoSon() : lecteurs_("ZR8_DRIVES", (dossier / "drives").string())
    {
        Visu().Mots.EnregistreurLocal = 1;
        FixePositionMagneto({"14-12-2026", 10, 5, 0});
        Voie(V, [this](FicheVoie& v) {
            // The pane keeps a bare pointer into the vector, so the vector must not be resized
            // while a test runs.
            v.TamponSonVoie = tampon.data();
            std::snprintf(v.RacineEnregistrement, sizeof v.RacineEnregistrement, "c:\\enr\\CAM2");
            v.LectureActive = 1;
            v.SonAutorise = 1;
            v.SonActif = 1;
        });
    }
    ~MagnetoSon() override
    {
        // The pane table outlives the fixture, so the pointer is dropped before the vector it
        // points into is freed.
        Voie(V, [](FicheVoie& v) { v.TamponSonVoie = nullptr; });
        Visu().Mots.EnregistreurLocal = 0;
        ModifieJoueurComparaison(0, [](JoueurComparaison& p) { p = JoueurComparaison{}; });
    }
    // A minute's sound of `secondes` seconds, its bytes told apart by the minute.
    std::string Minute(int heure, int minute, int secondes)
    {
        char nom[64];
        // Day, then hour folder, then file: hour 10 and minute 5 give
        // 14-12-2026/10/14-12-2026-10-05.pcm.
        std::snprintf(nom, sizeof nom, "14-12-2026/%02d/14-12-2026-%02d-%02d.pcm", heure, heure, minute);
        return Fichier(fs::path("c/enr/CAM2") / nom, secondes, minute);
    }
    std::string Fichier(const fs::path& relatif, int secondes, int graine)
    {
        std::string o(std::size_t(secondes * Seconde), '\0');
        // The value depends on the offset and on the seed, so a wrong minute or start shows in the
        // comparison: byte 0 is 65 for minute 5 and 78 for minute 6.
        for (std::size_t i = 0; i < o.size(); ++i)
            o[i] = char((i / 7 + std::size_t(graine) * 13 + i / 8000) & 0xFF);
        const fs::path p = dossier / "drives" / relatif;
        fs::create_directories(p.parent_path());
        zr8::test::writeFile(p, o);
        return o;
    }
    // What the pane's playback thread would take next: the bytes handed over, once there are.
    std::string Prend()
    {
        std::string pris;
        bool fait = false; // the condition is looked at once more after it held
        EXPECT_TRUE(zr8::test::waitUntil([&] {
            GardeSectionUnitaire garde(V);
            FicheVoie& v = TableVoies[V];
            // Copying and clearing happen under one lock, so the thread cannot refill the buffer
            // in between. Without `fait`, a second look could take the next block and overwrite
            // `pris`.
            if (!fait && v.LongueurSonVoie > 0) {
                pris.assign(reinterpret_cast<const char*>(v.TamponSonVoie), std::size_t(v.LongueurSonVoie));
                v.LongueurSonVoie = 0;
                fait = true;
            }
            return fait;
        }));
        // Empty after a time-out, which the EXPECT above has already recorded as a failure.
        return pris;
    }
    int32_t Longueur() { return Lit(V, [](FicheVoie& v) { return v.LongueurSonVoie; }); }

    HorlogeTest horloge;
    std::vector<uint8_t> tampon = std::vector<uint8_t>(16000);

private:
    zr8::test::ScopedEnv lecteurs_;
};

} // namespace

TEST_F(MagnetoSon, PlaysTheMinuteFromTheSecondThenTheNextMinute)
{
    const std::string m5 = Minute(10, 5, 10), m6 = Minute(10, 6, 60);
    FixePositionMagneto({"14-12-2026", 10, 5, 3});
    ThMagnetoSon son(false, V, horloge);
    std::string joue;
    // Ten seconds from second 3 leave 56000 bytes, so at least four takes of the 16000-byte
    // buffer. Comparing the joined text shows that no block is skipped or repeated between takes.
    while (joue.size() < m5.size() - 3 * Seconde)
        joue += Prend();
    EXPECT_EQ(joue, m5.substr(3 * Seconde));
    // The start second counts again in a new minute: second 1 gives bytes 8000 to 23999.
    FixePositionMagneto({"14-12-2026", 10, 6, 1});
    EXPECT_EQ(Prend(), m6.substr(Seconde, 16000));
}

TEST_F(MagnetoSon, SecondBeyondTheFilePlaysNothingThatMinute)
{
    Minute(10, 5, 30);
    const std::string m6 = Minute(10, 6, 30);
    // Second 59 is byte 472000, but the 30-second file ends at 240000.
    FixePositionMagneto({"14-12-2026", 10, 5, 59});
    ThMagnetoSon son(false, V, horloge);
    // Nothing signals that no sound will come, so the thread is given time in which it could
    // wrongly hand some over.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(Longueur(), 0);
    FixePositionMagneto({"14-12-2026", 10, 6, 0});
    EXPECT_EQ(Prend(), m6.substr(0, 16000)) << "the thread ran and waited for the next minute";
}

TEST_F(MagnetoSon, PauseAfterTwoSecondsReplaysFromTheStart)
{
    const std::string m5 = Minute(10, 5, 30);
    ThMagnetoSon son(false, V, horloge);
    // Only the length is looked at here. The first block stays in the buffer, so the pause arrives
    // before it has been taken.
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Longueur() > 0; })); // the first 2 s handed over
    Voie(V, [](FicheVoie& v) { v.LecturePause = 1; });
    // The block handed over before the pause can still be taken; it is not withdrawn.
    EXPECT_EQ(Prend(), m5.substr(0, 16000));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Longueur(), 0) << "nothing handed over while paused";
    // The position was never moved from 10:05:00, so after the pause the first two seconds come
    // again, followed by seconds 2 and 3.
    Voie(V, [](FicheVoie& v) { v.LecturePause = 0; });
    EXPECT_EQ(Prend(), m5.substr(0, 16000));
    EXPECT_EQ(Prend(), m5.substr(16000, 16000));
}

TEST_F(MagnetoSon, SoundOffEmptiesThePaneBufferAndLoadsNothing)
{
    Minute(10, 5, 30);
    Voie(V, [](FicheVoie& v) {
        v.SonActif = 0;
        // A leftover length that no one in this test takes, so it can only reach 0 if the thread
        // clears it.
        v.LongueurSonVoie = 500;
    });
    ThMagnetoSon son(false, V, horloge);
    EXPECT_TRUE(zr8::test::waitUntil([&] { return Longueur() == 0; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Longueur(), 0);
}

TEST_F(MagnetoSon, ComparisonPlayerWithAChosenFilePlaysItsSoundFromTheSecond)
{
    // The sound lies beside the film under the same name: x.264 is the pane's picture file, x.pcm
    // its sound.
    const std::string x = Fichier("c/films/x.pcm", 5, 9);
    Voie(0, [this](FicheVoie& v) {
        v.TamponSonVoie = tampon.data();
        std::snprintf(v.ImagePlan, sizeof v.ImagePlan, "c:\\films\\x.264");
        v.VoieComparaison = 1;
        v.LectureActive = 1;
        v.SonAutorise = 1;
        v.SonActif = 1;
    });
    // The fixture's only buffer now serves pane 0, so pane V must let go of it.
    Voie(V, [](FicheVoie& v) { v.TamponSonVoie = nullptr; });
    ModifieJoueurComparaison(0, [](JoueurComparaison& p) {
        p.ModeFilm = 1;
        // Second 2 is byte 16000 of a 40000-byte file, which leaves more than one full buffer to
        // hand over.
        p.PositionFilm = 2;
    });
    ThMagnetoSon son(false, 0, horloge);
    std::string pris;
    // Prend() is bound to pane V, so pane 0 is read here. The length is left as it is, and a
    // repeated look reads the same block.
    ASSERT_TRUE(zr8::test::waitUntil([&] {
        GardeSectionUnitaire garde(0);
        FicheVoie& v = TableVoies[0];
        if (v.LongueurSonVoie <= 0)
            return false;
        pris.assign(reinterpret_cast<const char*>(v.TamponSonVoie), std::size_t(v.LongueurSonVoie));
        return true;
    }));
    EXPECT_EQ(pris, x.substr(2 * Seconde, 16000));
    // The thread is ended before its buffer is detached. This is done by hand because the
    // fixture's destructor only detaches pane V.
    son.Terminate();
    son.WaitFor(5000);
    Voie(0, [](FicheVoie& v) { v.TamponSonVoie = nullptr; });
}

TEST_F(MagnetoSon, FetchedFromTheRecorderOncePerMinuteIntoAWorkFileRemovedAfter)
{
    // With the local recorder switched off, the sound has to come over the connection to the
    // scripted recorder.
    Visu().Mots.EnregistreurLocal = 0;
    std::string son(std::size_t(3 * Seconde), '\0');
    for (std::size_t i = 0; i < son.size(); ++i)
        son[i] = char(i * 5 + 1);
    const std::string chemin = NomMinuteSon("c:\\enr\\CAM2", "14-12-2026", 10, 5);
    zr8::test::ScriptEnregistreur script;
    // The scripted recorder is given the length of the very request expected below, built from the
    // same arguments.
    script.longueurRequete = RequeteTransfert(TransfertSon, chemin, V, {}, {}).size();
    script.morceaux = {son, std::string(MarqueurFinTransfert)};
    script.garde = true;
    zr8::test::EnregistreurScripte enregistreur(script);
    Voie(V, [&](FicheVoie& v) {
        std::snprintf(v.AdresseEnregistreur, sizeof v.AdresseEnregistreur, "127.0.0.1");
        v.PortEnregistreur = enregistreur.port();
    });
    ThMagnetoSon son_(false, V, horloge);
    std::string joue;
    while (joue.size() < son.size())
        joue += Prend();
    EXPECT_EQ(joue, son);
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the minute does not change
    ASSERT_EQ(enregistreur.requetes().size(), 1u) << "each minute fetched once";
    EXPECT_EQ(enregistreur.requetes()[0], RequeteTransfert(TransfertSon, chemin, V, {}, {}));
    // Once the thread has ended, no fetch can be under way while the work folder is looked at.
    son_.Terminate();
    son_.WaitFor(5000);
    const fs::path travail = dossier / "run" / "work";
    ASSERT_TRUE(fs::exists(travail)) << "the fetch made its work file there";
    EXPECT_TRUE(fs::is_empty(travail)) << "the fetched file is removed once read";
}

// A comparison player's chosen file, its sound fetched from a remote recorder: missing, shorter
// than the film's position, or played to its end, it is fetched once, never again while the
// film stays on it (many cycles of the thread later), and once more when the player is given
// another file.
TEST_F(MagnetoSon, AChosenFilesSoundIsFetchedOncePerFile)
{
    Visu().Mots.EnregistreurLocal = 0;
    const std::string deuxSecondes(std::size_t(2 * Seconde), '\x11');
    struct Cas {
        const char* nom;
        std::vector<std::string> morceaux;
        int32_t seconde;
    };
    // Two seconds are 16000 bytes, so position 4 (byte 32000) lies past the end, while position 0
    // plays the file out. The missing file is answered with the end marker alone.
    const Cas cas[] = {
        {"missing", {}, 0},
        {"shorter than the position", {deuxSecondes}, 4},
        {"played to its end", {deuxSecondes}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        zr8::test::ScriptEnregistreur script;
        script.longueurRequete = RequeteTransfert(TransfertSon, "c:\\films\\x.pcm", 0, {}, {}).size();
        script.morceaux = c.morceaux;
        script.morceaux.push_back(std::string(MarqueurFinTransfert));
        script.garde = true;
        zr8::test::EnregistreurScripte enregistreur(script);
        Voie(0, [&](FicheVoie& v) {
            v.TamponSonVoie = tampon.data();
            v.LongueurSonVoie = 0;
            std::snprintf(v.ImagePlan, sizeof v.ImagePlan, "c:\\films\\x.264");
            std::snprintf(v.AdresseEnregistreur, sizeof v.AdresseEnregistreur, "127.0.0.1");
            v.PortEnregistreur = enregistreur.port();
            v.VoieComparaison = 1;
            v.LectureActive = 1;
            v.SonAutorise = 1;
            v.SonActif = 1;
        });
        ModifieJoueurComparaison(0, [&c](JoueurComparaison& p) {
            p.ModeFilm = 1;
            p.PositionFilm = c.seconde;
        });
        // Counts the waits made on the test clock, so progress is measured in turns of the thread
        // and not in elapsed time.
        std::atomic<int> attentes{0};
        horloge.crochet([&](int64_t) { ++attentes; });
        // The buffer is taken as soon as filled, as the pane's sound thread does.
        std::atomic<bool> fin{false};
        std::thread preneur([&] {
            while (!fin) {
                Voie(0, [](FicheVoie& v) { v.LongueurSonVoie = 0; });
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        ThMagnetoSon son(false, 0, horloge);
        const auto cycles = [&](int n) {
            // Counted from the present value, so each call asks for n further waits whatever came
            // before.
            const int depart = attentes;
            return zr8::test::waitUntil([&] { return attentes - depart >= n; });
        };
        ASSERT_TRUE(zr8::test::waitUntil([&] { return enregistreur.requetes().size() >= 1; }));
        // A thread that fetched again on its turns would have sent further requests by now.
        ASSERT_TRUE(cycles(300));
        EXPECT_EQ(enregistreur.requetes().size(), 1u) << "fetched once";
        // Only the film's name changes; the position and the switches stay, so the second request
        // is due to the new file alone.
        Voie(0, [](FicheVoie& v) { std::snprintf(v.ImagePlan, sizeof v.ImagePlan, "c:\\films\\y.264"); });
        ASSERT_TRUE(zr8::test::waitUntil([&] { return enregistreur.requetes().size() >= 2; }));
        ASSERT_TRUE(cycles(300));
        EXPECT_EQ(enregistreur.requetes().size(), 2u) << "another file fetched once";
        EXPECT_EQ(enregistreur.requetes()[1], RequeteTransfert(TransfertSon, "c:\\films\\y.pcm", 0, {}, {}));
        // The order matters: the sound thread stops first, then the taker is joined. Only then is
        // the hook removed, because the clock outlives this pass of the loop and the hook refers
        // to its local counter.
        son.Terminate();
        son.WaitFor(5000);
        fin = true;
        preneur.join();
        horloge.crochet({});
        Voie(0, [](FicheVoie& v) {
            v.TamponSonVoie = nullptr;
            v.VoieComparaison = 0;
        });
    }
}

