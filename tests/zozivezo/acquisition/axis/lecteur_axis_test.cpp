// The Axis reader's life: one that finds its session already over ends without a trace of
// reading or disconnecting; the acquisition object joins its reader before the next session and
// when it is destroyed, even during the reader's first wait.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <string>

#include "tests/zozivezo/acquisition/objet_test.h"
#include "tests/support/fake_clock.h"
#include "zozivezo/acquisition/axis/log_axis.h"
#include "zozivezo/acquisition/axis/sessions_bibliotheques.h"
#include "zozivezo/acquisition/axis/th_recup_axis.h"

using namespace zr8::test;

namespace {

// The texts of the log's lines, dates left out; with `seulsDebutFin`, only the thread's start
// and end lines.
std::string Textes(int32_t index, bool seulsDebutFin = false)
{
    std::string textes;
    const std::string log = readFile(FichierLogAxis(index)); // UTF-8
    for (std::size_t debut = 0; debut < log.size();) {
        const std::size_t fin = log.find("\r\n", debut);
        const std::string texte = log.substr(debut + 20, fin - debut - 20);
        if (!seulsDebutFin || texte == "Début Thread" || texte == "Fin Thread")
            textes += texte + "|";
        debut = fin + 2;
    }
    return textes;
}

class DelaisCourts {
public:
    explicit DelaisCourts(int64_t attenteDebutMs) { ChoisitDelaisLecteurAxis({attenteDebutMs, 1, 10000}); }
    ~DelaisCourts() { ChoisitDelaisLecteurAxis({}); }
};

} // namespace

TEST(LecteurAxis, SessionOverBeforeTheFirstTestLeavesNoReadOrDisconnect)
{
    ProgrammeTest programme;
    DelaisCourts delais(20);
    auto o = CameraVoulue(80, 11);
    LanceLecteurAxis(*o, false, 0, 0);
    for (int i = 0; i < 500 && !o->LecteurAxis->Finished(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ArreteLecteurAxis(*o);
    EXPECT_EQ(Textes(11), "Début Thread|Fin Thread|");
}

TEST(LecteurAxis, ObjectDestroyedDuringTheFirstWaitJoinsItsReader)
{
    ProgrammeTest programme;
    DelaisCourts delais(600000);
    auto o = CameraVoulue(80, 12);
    o->SessionZelaxis = 1;
    LanceLecteurAxis(*o, false, 0, 0);
    const auto debut = std::chrono::steady_clock::now();
    o.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(5));
    EXPECT_EQ(Textes(12), "Début Thread|Déconnecté|Fin Thread|");
}

TEST(LecteurAxis, TwoQuickSessionsNeverHaveTwoReaders)
{
    ProgrammeTest programme;
    FakeClock horloge;
    HorlogeInstallee installee{horloge};
    auto o = CameraVoulue(80, 13);
    o->FamilleFlux = FamilleH264;
    o->TypeH264 = 4;
    o->PortRtsp = PortFerme();
    for (int i = 0; i < 2; ++i) {
        SessionAxisH264(*o, CycleCamera{});
        EXPECT_EQ(o->CodeDefaut, DefautSessionAxis);
        EXPECT_EQ(o->SessionZelaxis, 0);
        EXPECT_EQ(o->LecteurAxis, nullptr) << "joined at the end of its session";
    }
    EXPECT_EQ(Textes(13, true), "Début Thread|Fin Thread|Début Thread|Fin Thread|");
}
