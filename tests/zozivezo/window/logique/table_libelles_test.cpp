/*
 * Checks which text each control of a window is given, starting from numbered label and message
 * tables. The tests fill those tables sparsely, ask for one recipe's text or for the assignment
 * list of a whole form, then look up single controls in that list. The lookup keeps a row with an
 * empty text apart from a row that does not exist, and several tests turn on that difference.
 * Every test builds its own tables, so an entry added in one does not reach another.
 */
#include <gtest/gtest.h>

#include "zozivezo/window/logique/table_libelles.h"

namespace {

// Recipes count labels from 1 while the arrays count from 0, hence the "- 1" in each index. The
// tests also depend on the numbers left out here, such as 100, 200 and 386 to 397.
TablesLangue tables()
{
    TablesLangue t;
    t.LibellesLangue[30 - 1] = "Adresse";
    t.LibellesLangue[98 - 1] = "Jours feries";
    t.LibellesLangue[99 - 1] = "Ok";
    t.LibellesLangue[101 - 1] = "sortie";
    t.LibellesLangue[163 - 1] = "Jour";
    t.LibellesLangue[164 - 1] = "Janvier";
    t.LibellesLangue[176 - 1] = "Mobile";
    t.LibellesLangue[189 - 1] = "Lundi";
    t.LibellesLangue[195 - 1] = "Dimanche";
    t.LibellesLangue[239 - 1] = "Annuler";
    t.LibellesLangue[292 - 1] = "Sortie";
    t.LibellesLangue[293 - 1] = "Entree";
    t.MessagesLangue[55 - 1] = "Toutes les cameras";
    return t;
}

std::string texteDe(const std::vector<AssignationLibelle>& liste, const std::string& controle,
                    CibleLibelle cible = CibleLibelle::Texte)
{
    // A marker other than "" separates a control without a row from one whose text is blanked.
    std::string trouve = "<absent>";
    // The loop runs to the end, so with two rows for the same control and target the later one is
    // returned.
    for (const AssignationLibelle& a : liste)
        if (a.Controle == controle && a.Cible == cible)
            trouve = a.Texte;
    return trouve;
}

} // namespace

TEST(TableLibelles, RecipesJoinLabelsMessagesAndFixedTexts)
{
    const TablesLangue t = tables();
    // A bare number picks a label, an M prefix picks a message, and quoted parts are copied as
    // they stand: 292+'/'+30 gives "Sortie", "/" and "Adresse".
    const std::pair<const char*, const char*> cas[] = {
        {"99", "Ok"},
        {"M55", "Toutes les cameras"},
        {"292+'/'+30", "Sortie/Adresse"},
        {"292+' ('+101+')'", "Sortie (sortie)"},
        {"'Points de mesures'", "Points de mesures"},
        {"0", ""},
        {"401", ""},
        {"M151", ""},
        {"100", ""}, // a label the file does not give empties the caption
    };
    for (const auto& [recette, attendu] : cas)
        EXPECT_EQ(TexteLibelle(recette, t), attendu) << recette;
}

TEST(TableLibelles, RowsOfNumberedControlsAndTheWeeklyDays)
{
    const TablesLangue t = tables();
    const auto periph = LibellesFiche(ClasseFiche::TFormPeriphIO, t);
    // The control's name pads its number to three digits but the caption does not: 007 reads
    // "Entree 7". Row 136 is the last.
    EXPECT_EQ(texteDe(periph, "DynLabelEntree007"), "Entree 7");
    EXPECT_EQ(texteDe(periph, "DynLabelEntree136"), "Entree 136");
    EXPECT_EQ(texteDe(periph, "DynLabelEntree137"), "<absent>");
    EXPECT_EQ(texteDe(periph, "DynLabelConsEntree001"), " 1");
    EXPECT_EQ(texteDe(periph, "ButtonOk"), "Ok");

    const auto ferie = LibellesFiche(ClasseFiche::TFormFerie, t);
    EXPECT_EQ(texteDe(ferie, "LabelFerie20"), "Jour 20");
    // Labels 164 to 176 make thirteen lines. The eleven unset ones stay as empty lines, so
    // "Mobile" keeps index 12.
    EXPECT_EQ(texteDe(ferie, "ComboBoxMois20", CibleLibelle::Items), "Janvier\n\n\n\n\n\n\n\n\n\n\n\nMobile");

    const auto planning = LibellesFiche(ClasseFiche::TFormPlanning, t);
    // Days start at label 189 and are cut to three letters; day 7 is 189 + 6 = 195, followed by
    // label 98 on a second line.
    EXPECT_EQ(texteDe(planning, "LabelJour1"), "Lun");
    EXPECT_EQ(texteDe(planning, "LabelJour7"), "Dim\r\nJours feries");
    EXPECT_EQ(texteDe(planning, "LabelAdresseIp"), "Sortie/Adresse");
    EXPECT_EQ(texteDe(planning, "", CibleLibelle::Titre), "") << "label 200 is not in these tables";
    EXPECT_EQ(texteDe(planning, "LabelForm"), "");
    EXPECT_EQ(texteDe(LibellesFiche(ClasseFiche::TFormCamera, t), "LabelJour1"), "<absent>");
}

TEST(TableLibelles, FixedMenusAndFormsWithoutList)
{
    TablesLangue t = tables();
    const auto principale = LibellesFenetrePrincipale(t);
    // No table entry holds these two texts, so they must come from the recipes themselves.
    EXPECT_EQ(texteDe(principale, "MenuMesures"), "Points de mesures");
    EXPECT_EQ(texteDe(principale, "MenuRecoFaces"), "Reconnaissance faciale");
    EXPECT_EQ(texteDe(principale, "ButtonOk"), "<absent>");
    EXPECT_TRUE(LibellesFiche(ClasseFiche::TFormListe, t).empty());
    EXPECT_TRUE(LibellesFiche(ClasseFiche::TDRechercheCameras, t).empty());
    const auto plaques = LibellesFiche(ClasseFiche::TFormPlaques, t);
    ASSERT_EQ(plaques.size(), 2u);
    EXPECT_EQ(texteDe(plaques, "ButtonCancel"), "Annuler");
}

TEST(TableLibelles, TheBackupPageGetsItsFolderLabelAndOkOnly)
{
    TablesLangue t = tables();
    t.LibellesLangue[142 - 1] = "Dossier";
    const auto backup = LibellesFiche(ClasseFiche::TFormBackup, t);
    // The exact size catches an extra row, which lookups by name would miss.
    ASSERT_EQ(backup.size(), 2u);
    EXPECT_EQ(texteDe(backup, "LabelRepertoire"), "Dossier");
    EXPECT_EQ(texteDe(backup, "ButtonOk"), "Ok");
    EXPECT_EQ(texteDe(backup, "ButtonCancel"), "<absent>");
    EXPECT_EQ(texteDe(backup, "", CibleLibelle::Titre), "<absent>") << "the mode gives the caption";
}

// The camera page's later captions and the plates menu follow the file where it gives them; an
// older file without them leaves the designed texts instead of blank captions.
TEST(TableLibelles, LaterCaptionsApplyOnlyWhereTheFileGivesThem)
{
    TablesLangue t = tables();
    const auto sans = LibellesFiche(ClasseFiche::TFormCamera, t);
    EXPECT_EQ(texteDe(sans, "LabelEntree"), "Entree") << "label 293, shared with the device page";
    // Number 390 is left out because it belongs to the main window's plates menu, checked
    // separately.
    const std::pair<const char*, int> plusTard[] = {
        {"LabelPortTemperature", 386}, {"cbTourelle", 387},       {"cbStockageBis", 388},
        {"LabelRetardAudio", 389},     {"cbUltraRapide", 391},    {"cbRotation90", 392},
        {"cbCarteSD", 393},            {"LabelVarNVG", 394},      {"cbPrioritaireNVG", 395},
        {"cbRebootDefaut", 396},       {"BoutonRechercheCameras", 397},
    };
    for (const auto& [controle, numero] : plusTard)
        EXPECT_EQ(texteDe(sans, controle), "<absent>") << controle;
    EXPECT_EQ(texteDe(LibellesFenetrePrincipale(t), "MenuPlaques"), "<absent>");

    // Each text carries its own number, so two controls with swapped labels would fail.
    for (const auto& [controle, numero] : plusTard)
        t.LibellesLangue[size_t(numero - 1)] = "Text " + std::to_string(numero);
    t.LibellesLangue[390 - 1] = "Number plates";
    const auto avec = LibellesFiche(ClasseFiche::TFormCamera, t);
    for (const auto& [controle, numero] : plusTard)
        EXPECT_EQ(texteDe(avec, controle), "Text " + std::to_string(numero)) << controle;
    EXPECT_EQ(texteDe(LibellesFenetrePrincipale(t), "MenuPlaques"), "Number plates");
}
