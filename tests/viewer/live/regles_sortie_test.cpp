// The pane and the request fields of a plan output's command word, per device kind.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <tuple>

#include "viewer/live/regles_sortie.h"
#include "viewer/panes/table_voies.h"

namespace {

using Voies = std::vector<EtatVoieSortie>;

// Panes: 0 a plan, 1 camera 7, 2 camera 9, 3 camera 7.
const Voies Mosaique{{1, -1}, {0, 7}, {0, 9}, {0, 7}};

TEST(ChoisitVoieSortie, TheTargetPaneFollowsTheKind)
{
    // voie is the index expected, -1 when no pane can take the request; secours tells that this
    // index is the spare pane just after the mosaic rather than one of its panes.
    struct Cas {
        const char* nom;
        Voies voies;
        int type, cle;
        int voie;
        bool secours;
    };
    // These plan panes also hold camera key 7, so a search that compared keys without looking at
    // the plan flag would wrongly find them.
    const Voies plans(4, {1, 7});
    // The two numbers after the panes are the device type and the camera key. Key 7 is on panes 1
    // and 3 and the first one wins. Key 42 is on no pane: types 13, 0 and 10 still get pane 1
    // because they do not look at the key, while type 8 falls to the spare pane, index 4 after
    // four panes.
    const Cas cas[] = {
        {"IO by camera key, never the plan pane", Mosaique, 4, 7, 1, false},
        {"projector by camera key", Mosaique, 6, 9, 2, false},
        {"ZEL by camera key", Mosaique, 7, 9, 2, false},
        {"ISIN by camera key", Mosaique, 8, 7, 1, false},
        {"PARKIT by camera key", Mosaique, 15, 9, 2, false},
        {"camera nowhere: the spare pane past the mosaic", Mosaique, 8, 42, 4, true},
        {"NODIX: the first pane without a plan", Mosaique, 13, 42, 1, false},
        {"NETIO: the first pane without a plan", Mosaique, 0, 42, 1, false},
        {"BAXIS: the first pane without a plan", Mosaique, 10, 42, 1, false},
        {"NETIO with only plan panes: the spare pane", plans, 99, 5, 4, true},
        {"BAXIS with only plan panes: nothing", plans, 10, 5, -1, false},
        {"camera kind on a full 16-pane mosaic: no spare pane", Voies(16, {1, 7}), 4, 7, -1, false},
        {"no mosaic: the spare pane is pane 0", {}, 4, 7, 0, true},
    };
    for (const Cas& c : cas) {
        const CibleSortie cible = ChoisitVoieSortie(c.voies, c.type, c.cle);
        EXPECT_EQ(cible.Voie, c.voie) << c.nom;
        EXPECT_EQ(cible.Secours, c.secours) << c.nom;
    }
}

// The number, state (stored 1 for any non-zero request) and name each word carries.
TEST(PoseDemandeSortie, EachKindSetsItsOwnFields)
{
    // Holds only the latest record. Each call of pose destroys the one before, so a pointer kept
    // from an earlier call dangles and v has to be assigned again before its fields are read.
    std::unique_ptr<FicheVoie> fiche;
    auto pose = [&](int type, int numero, int etat) -> FicheVoie& {
        fiche = std::make_unique<FicheVoie>();
        EXPECT_TRUE(PoseDemandeSortie(*fiche, "BOITIER-1", numero, etat, type)) << type;
        return *fiche;
    };
    // State 5 must come out as 1, and 255 does the same for type 8 below; a zero request, as for
    // type 6, stays 0.
    FicheVoie* v = &pose(4, 3, 5);
    EXPECT_EQ(std::make_tuple(v->DemandeIO, v->SortieIO, v->EtatIO), std::make_tuple(uint8_t{1}, 3, uint8_t{1}));
    v = &pose(6, 3, 0);
    EXPECT_EQ(std::make_tuple(v->DemandeProjo, v->EtatProjo), std::make_tuple(uint8_t{1}, uint8_t{0}));
    v = &pose(7, 2, 1);
    EXPECT_EQ(std::make_tuple(v->DemandeZelIO, v->SortieZelIO, v->EtatZelIO), std::make_tuple(uint8_t{1}, 2, uint8_t{1}));
    v = &pose(8, 6, 255);
    EXPECT_EQ(std::make_tuple(v->DemandeIsin, v->SortieIsin, v->EtatIsin), std::make_tuple(uint8_t{1}, 6, uint8_t{1}));
    v = &pose(15, 6, 1);
    EXPECT_EQ(std::make_tuple(v->DemandeParkit, v->SortieParkit, v->EtatParkit), std::make_tuple(uint8_t{1}, 6, uint8_t{1}));
    v = &pose(10, 4, 1);
    EXPECT_EQ(std::make_tuple(v->DemandeBaxis, v->SortieBaxis, v->EtatBaxis), std::make_tuple(uint8_t{1}, 4, uint8_t{1}));
    EXPECT_STREQ(v->NomBaxis, "BOITIER-1");
    // For this type the output number is not stored but picks the field: output 2 raises
    // DemandeNodix2 and leaves DemandeNodix1 at 0.
    v = &pose(13, 2, 1);
    EXPECT_EQ(std::make_tuple(v->DemandeNodix1, v->DemandeNodix2, v->EtatNodix2), std::make_tuple(uint8_t{0}, uint8_t{1}, uint8_t{1}));
    // 300 does not fit in a byte, so this type keeps the request twice: EtatNetio holds the 0 or 1
    // state and ValeurNetio the whole number.
    v = &pose(0, 5, 300);
    EXPECT_EQ(std::make_tuple(v->DemandeNetio, v->SortieNetio, v->EtatNetio, v->ValeurNetio),
              std::make_tuple(uint8_t{1}, 5, uint8_t{1}, 300));
    EXPECT_STREQ(v->NomNetio, "BOITIER-1");
    EXPECT_EQ(v->DemandeIO, 0) << "only the kind's own request";
}

TEST(PoseDemandeSortie, ANodixOutputPastTwoAndALongNameAreHandled)
{
    auto fiche = std::make_unique<FicheVoie>();
    FicheVoie& v = *fiche;
    // Output 3 has no field of its own for type 13, so the call returns false and leaves the four
    // fields of both outputs at 0.
    EXPECT_FALSE(PoseDemandeSortie(v, "N", 3, 1, 13));
    EXPECT_EQ(v.DemandeNodix1 + v.DemandeNodix2 + v.EtatNodix1 + v.EtatNodix2, 0);
    // The name has 34 characters; the request is still accepted, with the first 20 kept and a
    // terminator after them.
    EXPECT_TRUE(PoseDemandeSortie(v, "UN-NOM-DE-PLUS-DE-VINGT-CARACTERES", 1, 1, 0));
    EXPECT_EQ(std::strlen(v.NomNetio), 20u) << "cut to the field";
    // A null name counts as an empty one and does not make the request fail.
    EXPECT_TRUE(PoseDemandeSortie(v, nullptr, 1, 1, 10));
    EXPECT_STREQ(v.NomBaxis, "");
}

} // namespace
