// One-shot requests told whole by counting their fields, within their widths.
#include <gtest/gtest.h>

#include "services/recorder/requete_ponctuelle.h"

namespace {

// fin tells the parser that no more bytes will come. champs is compared only for a Ponctuelle
// result, so its empty list in the other cases expects nothing.
struct CasPonctuel {
    std::string texte;
    bool fin;
    GenreRequete etat;
    std::vector<std::string> champs;
};

TEST(RequetePonctuelle, FieldsCountedWithinTheirWidths)
{
    const std::string p250(250, 'p');
    // A field counts once its ';' is there. CAM_HEB needs three: with two it is Incomplete while
    // bytes may still come, and Rejetee once fin is set. A field that is too wide is rejected
    // without waiting for its ';': a path of 250 characters passes, a 251st does not. The last two
    // fields of CAM_HEB may be empty, the path of FICHIER may not. The second field of OCX_FICHIER
    // must be a number: "-12" passes, "douze" does not.
    const std::vector<CasPonctuel> cas = {
        {"MAGNETO;FICHIER;c:\\r\\a.264;", false, GenreRequete::Ponctuelle, {"c:\\r\\a.264"}},
        {"MAGNETO;FICHIER;c:\\r\\a.264;reste", false, GenreRequete::Ponctuelle, {"c:\\r\\a.264"}},
        {"MAGNETO;FICHIER;c:\\r\\a", false, GenreRequete::Incomplete, {}},
        {"MAGNETO;FICHIER;c:\\r\\a", true, GenreRequete::Rejetee, {}},
        {"MAGNETO;FICHIER;" + p250 + ";", false, GenreRequete::Ponctuelle, {p250}},
        {"MAGNETO;FICHIER;" + p250 + "p", false, GenreRequete::Rejetee, {}},
        {"MAGNETO;FICHIER;;", false, GenreRequete::Rejetee, {}},
        {"MAGNETO;FIC_INFO;c:\\r\\a.264;", false, GenreRequete::Ponctuelle, {"c:\\r\\a.264"}},
        {"MAGNETO;CAM_HEB;c:\\h\\f;nom;mdp;", false, GenreRequete::Ponctuelle, {"c:\\h\\f", "nom", "mdp"}},
        {"MAGNETO;CAM_HEB;c:\\h\\f;nom;", false, GenreRequete::Incomplete, {}},
        {"MAGNETO;CAM_HEB;c:\\h\\f;nom;", true, GenreRequete::Rejetee, {}},
        {"MAGNETO;CAM_HEB;c:\\h\\f;" + std::string(21, 'n') + ";m;", false, GenreRequete::Rejetee, {}},
        {"MAGNETO;CAM_HEB;c:\\h\\f;;;", false, GenreRequete::Ponctuelle, {"c:\\h\\f", "", ""}},
        {"OCX_FICHIER;c:\\o.omc;-12;", false, GenreRequete::Ponctuelle, {"c:\\o.omc", "-12"}},
        {"OCX_FICHIER;c:\\o.omc;douze;", false, GenreRequete::Rejetee, {}},
        {"INFO_ZR8;CNX;;", false, GenreRequete::Ponctuelle, {"CNX", ""}},
        {"INFO_ZR8;DCNX;" + std::string(21, 'u'), false, GenreRequete::Rejetee, {}},
        {"MAGNETO;FIC_BLOC;c:\\r\\a.264;3;", false, GenreRequete::Ponctuelle, {"c:\\r\\a.264", "3"}},
        {"MAGNETO;FIC_BLOC;c:\\r\\a.264;", false, GenreRequete::Incomplete, {}},
        {"MAGNETO;FIC_BLOC;c:\\r\\a.264;x;", false, GenreRequete::Rejetee, {}},
        {"MAG_ADSL_REDUIT;CAM1;3;14-12-2026;10;5;30;", false, GenreRequete::Ponctuelle,
         {"CAM1", "3", "14-12-2026", "10", "5", "30"}},
        {"MAG_ADSL_REDUIT;CAM1;3;14-12-2026;10;5;", false, GenreRequete::Incomplete, {}},
        {"MAG_ADSL_REDUIT;CAM1;3;14-12-2026;dix;5;30;", false, GenreRequete::Rejetee, {}},
    };
    for (const CasPonctuel& c : cas) {
        const auto r = AnalyseRequetePonctuelle(c.texte, c.fin);
        // The result is empty for a text of another kind, so it is checked before it is
        // dereferenced.
        ASSERT_TRUE(r) << c.texte;
        EXPECT_EQ(r->etat, c.etat) << c.texte;
        if (c.etat == GenreRequete::Ponctuelle) {
            EXPECT_EQ(r->champs, c.champs) << c.texte;
        }
    }
}

TEST(RequetePonctuelle, OtherTextsAreNotOneShotRequests)
{
    // "MAGNETO;FICH" may still grow into FICHIER, yet this function gives no result for it;
    // AnalyseRequete, below, is what reports it as Incomplete.
    for (const char* texte : {"XNC;CAM1;", "MAGNETO;FICH", "MAG_ADSL", "TRF_BDD;x;"})
        EXPECT_FALSE(AnalyseRequetePonctuelle(texte, false)) << texte;
    // AnalyseRequete must pass on the verdict reached for one-shot requests; the last text below
    // is cut inside its second field.
    EXPECT_EQ(AnalyseRequete("MAGNETO;FIC_INFO;c:\\a;", false).genre, GenreRequete::Ponctuelle);
    EXPECT_EQ(AnalyseRequete("MAGNETO;FICH", false).genre, GenreRequete::Incomplete);
    EXPECT_EQ(AnalyseRequete("MAGNETO;CAM_HEB;c:\\a;nom", true).genre, GenreRequete::Rejetee)
        << "never a command, whose text would be logged";
}

} // namespace
