// The abandoned-object tracker over the pictures of a scenario: each step moves the clock to a
// second of the scenario, passes that picture's blobs and compares both lists, times included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zozivezo/analysis/banc_analyse.h"
#include "zozivezo/acquisition/heure_acquisition.h"
#include "zozivezo/analysis/suivi_objets.h"

using namespace zr8::test;

namespace {

struct Point {
    int32_t x;
    int32_t y;
};

// An entry of a list: its place and its time in seconds of the scenario.
struct Entree {
    int32_t x;
    int32_t y;
    int32_t t;
    bool operator==(const Entree&) const = default;
};

void PrintTo(const Entree& e, std::ostream* os)
{
    *os << "(" << e.x << ", " << e.y << ", t" << e.t << ")";
}

using Points = std::vector<Point>;
using Entrees = std::vector<Entree>;

struct Image {
    int32_t t; // second of the scenario
    Points blobs;
    Entrees candidats;
    Entrees objets;
};

struct Scenario {
    std::string nom;
    int32_t apparition;
    int32_t disparition;
    Points objetsDeDepart; // held at second 0 before the first picture
    std::vector<Image> images;
};

// n places in a row, 50 px apart.
Points Rangee(int n, int32_t y)
{
    Points p;
    for (int i = 0; i < n; ++i)
        p.push_back({50 * i, y});
    return p;
}

Entrees Dates(const Points& points, int32_t t)
{
    Entrees e;
    for (const Point& p : points)
        e.push_back({p.x, p.y, t});
    return e;
}

template <typename T>
std::vector<T> Joint(std::vector<T> a, const std::vector<T>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Points Dix = {{0, 0}, {30, 0}, {60, 0}, {90, 0}, {120, 0}, {150, 0}, {180, 0}, {210, 0}, {240, 0}, {270, 0}};
// Five blobs between the ten places above: each confirms two candidates.
const Points Cinq = {{15, 0}, {75, 0}, {135, 0}, {195, 0}, {255, 0}};

std::vector<Scenario> Scenarios()
{
    const Entree c100_0{100, 100, 0};
    return {
        {"a blob seen in every picture becomes an object past the appear delay; staying on it, its "
         "next candidates are dropped at promotion",
         5, 10, {},
         {{0, {{100, 100}}, {c100_0}, {}},
          {1, {{100, 100}}, {c100_0}, {}},
          {5, {{100, 100}}, {c100_0}, {}},
          {6, {{100, 100}}, {{100, 100, 6}}, {{100, 100, 6}}},
          {7, {{100, 100}}, {{100, 100, 6}}, {{100, 100, 7}}},
          {12, {{100, 100}}, {{100, 100, 12}}, {{100, 100, 12}}}}},
        {"one picture without the blob removes the candidate and the wait starts again",
         5, 10, {},
         {{0, {{100, 100}}, {c100_0}, {}},
          {3, {}, {}, {}},
          {4, {{100, 100}}, {{100, 100, 4}}, {}},
          {9, {{100, 100}}, {{100, 100, 4}}, {}},
          {10, {{100, 100}}, {{100, 100, 10}}, {{100, 100, 10}}}}},
        {"a drift of 20 px per axis keeps the candidate, 21 px makes a new one",
         5, 10, {},
         {{0, {{100, 100}}, {c100_0}, {}},
          {1, {{120, 80}}, {c100_0}, {}},
          {2, {{80, 120}}, {c100_0}, {}},
          {3, {{121, 100}}, {{121, 100, 3}}, {}},
          {4, {{121, 121}}, {{121, 121, 4}}, {}}}},
        {"zero blobs remove every candidate; objects stay exactly the disappear delay, refreshed "
         "by a blob at their place",
         5, 3, {{200, 200}, {400, 50}},
         {{0, {{100, 100}, {300, 300}}, {c100_0, {300, 300, 0}}, {{200, 200, 0}, {400, 50, 0}}},
          {2, {{420, 30}}, {{420, 30, 2}}, {{200, 200, 0}, {400, 50, 2}}},
          {3, {}, {}, {{200, 200, 0}, {400, 50, 2}}},
          {4, {}, {}, {{400, 50, 2}}},
          {5, {}, {}, {{400, 50, 2}}},
          {6, {}, {}, {}}}},
        {"with ten objects held, a candidate that reaches the delay is dropped",
         2, 100, Rangee(10, 400),
         {{0, {{100, 100}}, {c100_0}, Dates(Rangee(10, 400), 0)},
          {3, {{100, 100}}, {{100, 100, 3}}, Dates(Rangee(10, 400), 0)}}},
        {"with ten candidates held, further blobs are ignored until one goes",
         100, 100, {},
         {{0, Dix, Dates(Dix, 0), {}},
          {1, Joint(Cinq, Points{{500, 500}}), Dates(Dix, 0), {}},
          {2, Joint(Points(Cinq.begin(), Cinq.end() - 1), Points{{500, 500}}),
           Joint(Dates(Points(Dix.begin(), Dix.end() - 2), 0), Entrees{{500, 500, 2}}), {}}}},
    };
}

class SuiviObjets : public ::testing::Test {
protected:
    TH_analyse& o() { return banc_.Analyse(); }

    Entrees Liste(const std::array<PositionDatee, NbPointsAnalyse>& liste, int32_t nb) const
    {
        Entrees e;
        for (int32_t i = 0; i < nb; ++i)
            e.push_back({liste[i].x, liste[i].y, liste[i].heure - debut_});
        return e;
    }

    void Joue(const Scenario& s)
    {
        SCOPED_TRACE(s.nom);
        o().NbCandidats = 0;
        o().NbObjets = 0;
        debut_ = HeureSecondes();
        for (const Point& p : s.objetsDeDepart)
            AjouteObjet(o(), p.x, p.y);
        ReglagesAnalyse r;
        r.Complement2A = s.apparition;
        r.Complement2B = s.disparition;
        for (const Image& image : s.images) {
            SCOPED_TRACE("second " + std::to_string(image.t));
            banc_.Horloge().advance(int64_t(debut_ + image.t - HeureSecondes()) * 1000);
            std::vector<int32_t> x, y;
            for (const Point& p : image.blobs) {
                x.push_back(p.x);
                y.push_back(p.y);
            }
            SuitObjets(o(), r, int(x.size()), x.data(), y.data());
            EXPECT_EQ(Liste(o().Candidats, o().NbCandidats), image.candidats);
            EXPECT_EQ(Liste(o().Objets, o().NbObjets), image.objets);
        }
    }

    BancAnalyse banc_{FamilleMjpeg};
    int32_t debut_ = 0;
};

TEST_F(SuiviObjets, ListsOverTheScenarios)
{
    for (const Scenario& s : Scenarios())
        Joue(s);
}

TEST_F(SuiviObjets, AnEntryIsRefusedAtTheSamePlaceOrInAFullList)
{
    AjouteCandidat(o(), 100, 100);
    AjouteCandidat(o(), 120, 120);
    AjouteCandidat(o(), 121, 100);
    EXPECT_EQ(o().NbCandidats, 2);
    for (const Point& p : Rangee(10, 300))
        AjouteObjet(o(), p.x, p.y);
    AjouteObjet(o(), 1000, 1000);
    ASSERT_EQ(o().NbObjets, 10);
    EXPECT_EQ(o().Objets[9].x, 450);
}

} // namespace
