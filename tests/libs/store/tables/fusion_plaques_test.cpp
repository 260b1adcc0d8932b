// The settings program's save of its known plates over a file that the plates editor and the
// viewer changed since it was loaded: only its own changes reach the file, records past the
// table's capacity survive, and an unchanged table writes nothing.
#include <gtest/gtest.h>

#include "dossier_parametres.h"
#include "libs/store/fichier_plaques.h"
#include "libs/store/tables/chargeurs.h"
#include "libs/store/tables/sauveurs.h"
#include "platform/cp1252.h"
#include "tests/support/octets_enregistrement.h"

using namespace zr8::test;

namespace {

std::string plaque(int32_t id, const std::string& texte)
{
    std::string r = RecordVide(573);
    PoseEntier(r, 4, id);
    PoseTexte(r, 8, texte);
    PoseOctet(r, 300, 0x5A); // no field names this byte: it must survive
    return r;
}

std::string fichier(const std::vector<std::string>& records)
{
    std::string tout;
    for (const std::string& r : records)
        tout += r;
    return tout;
}

// The plate texts of the file, in file order.
std::vector<std::string> textes(const std::filesystem::path& donnees)
{
    std::vector<std::string> v;
    const auto plaques = LitFichierPlaques(donnees);
    for (const ParametresPlaque& p : plaques.value())
        v.push_back(p.Plaque());
    return v;
}

ParametresPlaque* parTexte(const std::string& texte)
{
    TablesParametres& t = Tables();
    for (int32_t i = 0; i < t.NbPlaques; ++i)
        if (t.ParametresPlaques[std::size_t(i)].Plaque() == texte)
            return &t.ParametresPlaques[std::size_t(i)];
    return nullptr;
}

} // namespace

class FusionPlaques : public DossierParametres {};

TEST_F(FusionPlaques, UnchangedTableLeavesTheOtherProgramsChangesAlone)
{
    ecrit("plaques_v1.dat", fichier({plaque(1, "AA"), plaque(2, "BB")}));
    ASSERT_TRUE(ChargeParametresPlaques(donnees));
    const std::string parEditeur = fichier({plaque(2, "BB2"), plaque(3, "CC")});
    ecrit("plaques_v1.dat", parEditeur);

    EXPECT_TRUE(SauveParametresPlaques(donnees));
    EXPECT_EQ(lit("plaques_v1.dat"), parEditeur);
}

TEST_F(FusionPlaques, OwnAdditionsChangesAndDeletionsApplyToTheFileAsItIsNow)
{
    ecrit("plaques_v1.dat", fichier({plaque(1, "AA"), plaque(2, "BB"), plaque(3, "CC")}));
    ASSERT_TRUE(ChargeParametresPlaques(donnees));
    // Meanwhile the editor adds "EE" with id 4, renames "BB" and deletes "CC".
    ecrit("plaques_v1.dat", fichier({plaque(1, "AA"), plaque(2, "BB-EDIT"), plaque(4, "EE")}));

    TablesParametres& t = Tables();
    parTexte("AA")->FixePlaque("AA-REGL");
    *parTexte("CC") = ParametresPlaque{}; // the settings program deletes "CC" too: slot reused below
    t.ParametresPlaques[2].FixeId(4);     // a new plate whose id the editor took meanwhile
    t.ParametresPlaques[2].FixePlaque("NEUVE");

    ASSERT_TRUE(SauveParametresPlaques(donnees));
    EXPECT_EQ(textes(donnees), (std::vector<std::string>{"AA-REGL", "BB-EDIT", "EE", "NEUVE"}));
    const auto plaques = *LitFichierPlaques(donnees);
    EXPECT_EQ(plaques[3].Id(), 5) << "the new plate takes the next free id";
    EXPECT_EQ(t.ParametresPlaques[2].Id(), 5) << "and keeps it in the table for the next save";
    EXPECT_EQ(plaques[0].octets()[300], 0x5A);

    // A second save sends nothing more; a deletion then removes that plate alone.
    ecrit("plaques_v1.dat", fichier({plaque(1, "AA-REGL"), plaque(4, "EE"), plaque(5, "NEUVE"), plaque(6, "FF")}));
    EXPECT_TRUE(SauveParametresPlaques(donnees));
    EXPECT_EQ(textes(donnees), (std::vector<std::string>{"AA-REGL", "EE", "NEUVE", "FF"}));
    std::swap(t.ParametresPlaques[0], t.ParametresPlaques[std::size_t(t.NbPlaques - 1)]);
    --t.NbPlaques; // "AA-REGL" deleted
    ASSERT_TRUE(SauveParametresPlaques(donnees));
    EXPECT_EQ(textes(donnees), (std::vector<std::string>{"EE", "NEUVE", "FF"}));
}

TEST_F(FusionPlaques, RecordsPastTheCapacityAreKeptAndTheLoadSaysSoOnce)
{
    std::vector<std::string> records;
    for (int32_t id = 1; id <= 5003; ++id)
        records.push_back(plaque(id, std::to_string(id) + "P"));
    ecrit("plaques_v1.dat", fichier(records));
    ChargeParametresPlaques(donnees);
    ASSERT_EQ(Tables().NbPlaques, 5000);
    EXPECT_EQ(journal(), (std::vector<std::string>{std::string(
                             "ChargeParametresPlaques : 3 enregistrement(s) au-delà de la capacité de 5000 non "
                             "chargé(s), conservé(s) dans le fichier")}));

    parTexte("10P")->FixePlaque("10PB");
    ASSERT_TRUE(SauveParametresPlaques(donnees));
    records[9] = plaque(10, "10PB");
    EXPECT_EQ(lit("plaques_v1.dat"), fichier(records));
    EXPECT_EQ(journal().size(), 1u) << "the save adds no line";
}
