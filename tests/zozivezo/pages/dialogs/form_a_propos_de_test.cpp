// The About box: the rows filled from this program's version block and from the recorder
// record, the look title in place of the product, and its keys.
#include <QLabel>

#include "controls/qjv_bouton.h"
#include "platform/cp1252.h"
#include "fixture_dialogues.h"
#include "tests/support/dialogue_modal.h"
#include "zozivezo/pages/dialogs/informations_version.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/window/form_a_propos_de.h"

namespace dialogues_test {

namespace {

// Checks the text and the visibility of the About box's rows against their sources: the program's
// version block, the look title, the language table and the first recorder's record. The tests
// fill the global tables first and construct the form afterwards, then read its labels without
// showing it. The keyboard test is the exception and runs the real modal loop.
std::string texte(const QLabel* l) { return l->text().toStdString(); }

// Declares one recorder and copies the bytes into its record from offset 3352, where the form
// looks for the version. No NUL is added, so the caller decides whether the text is terminated.
void versionEnregistreur(const std::string& octets)
{
    Tables().NbEnregistreurs = 1;
    auto& e = Tables().ParametresEnregistreurs[0];
    std::copy(octets.begin(), octets.end(), e.octets() + 3352);
}

} // namespace

TEST_F(Dialogues, TheAboutBoxShowsTheBuildsVersionsAndTheRecorders)
{
    versionEnregistreur(std::string("3.2.1") + '\0');
    // Labels are numbered from 1 and the array from 0, so label 251 lies at index 250.
    Langue().LibellesLangue[251 - 1] = "Logiciel :";
    Langue().LibellesLangue[250 - 1] = "A propos";
    TFormAProposDe d(nullptr);
    EXPECT_TRUE(FicheDeClasse(ClasseFiche::TFormAProposDe).Ouverte);
    InformationsVersion v;
    v.Lit();
    // Stops the test here if the block can't be read, as the comparisons below take their expected
    // values from it.
    ASSERT_TRUE(v.Lu);
    EXPECT_EQ(texte(d.LabelInfoLogiciel), zr8::cp1252ToUtf8(v.ProductName)); // "Vidéosurveillance", in CP1252
    EXPECT_EQ(texte(d.LabelInfoNoVersion), v.ProductVersion);
    EXPECT_EQ(texte(d.LabelInfoFileVersion), v.FileVersion);
    EXPECT_EQ(texte(d.LabelInfoOrganisation), v.CompanyName);
    // rfind with position 0 looks at the start of the text only, so this asks that the file
    // version begin with the project's version.
    EXPECT_EQ(texte(d.LabelInfoFileVersion).rfind(ZR8_VERSION_PROJET, 0), 0u);
    // Without these two checks, an empty block would match empty labels and the comparisons above
    // would still pass.
    EXPECT_FALSE(v.ProductName.empty());
    EXPECT_FALSE(v.CompanyName.empty());
    // isHidden() tells whether the row was hidden on purpose; isVisible() would be false for all
    // rows, as the form isn't shown.
    EXPECT_FALSE(d.LabelOrganisation->isHidden());
    EXPECT_FALSE(d.LabelInfoOrganisation->isHidden());
    EXPECT_EQ(texte(d.LabelInfoVersionEnregistreur), "3.2.1");
    // Language labels, the recorder's row keeping its own text.
    EXPECT_EQ(texte(d.LabelLogiciel), "Logiciel :");
    // No language label was set for this row, so the form's own text stays.
    EXPECT_EQ(texte(d.LabelNoVersion), "Version logicielle :");
    EXPECT_EQ(texte(d.LabelVersionEnregistreur), "Version enregistreur :");
    EXPECT_EQ(d.windowTitle().toStdString(), "A propos");
    EXPECT_EQ(texte(d.LabelForm), "A propos");
}

TEST_F(Dialogues, ALookTitleReplacesTheProductAndHidesTheOrganisation)
{
    Etat().Look.TitreLook = zr8::ansi("Vidéo Sécurité");
    TFormAProposDe d(nullptr);
    EXPECT_EQ(d.LabelInfoLogiciel->text(), QString::fromUtf8("Vidéo Sécurité"));
    EXPECT_TRUE(d.LabelOrganisation->isHidden());
    EXPECT_TRUE(d.LabelInfoOrganisation->isHidden());
    EXPECT_FALSE(d.LabelInfoFileVersion->text().isEmpty());
}

TEST_F(Dialogues, TheRecorderVersionIsReadWithinItsField)
{
    const std::pair<const char*, std::string> cas[] = {
        {"none", std::string(21, '\0')},
        {"no recorder record", ""},
        // 21 bytes without a NUL: the byte after the field is not read.
        {"full field", std::string("ABCDEFGHIJKLMNOPQRSTU") + '\x01'},
    };
    const std::string attendus[] = {"", "", "ABCDEFGHIJKLMNOPQRSTU"};
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        // Wipes the bytes and the recorder count of the case before, which the second case needs
        // because it writes no record.
        VideTables();
        if (!cas[i].second.empty())
            versionEnregistreur(cas[i].second);
        TFormAProposDe d(nullptr);
        EXPECT_EQ(texte(d.LabelInfoVersionEnregistreur), attendus[i]) << cas[i].first;
        // Without a version the row is left out: no caption beside an empty value.
        EXPECT_EQ(d.LabelVersionEnregistreur->isHidden(), attendus[i].empty()) << cas[i].first;
        EXPECT_EQ(d.LabelInfoVersionEnregistreur->isHidden(), attendus[i].empty()) << cas[i].first;
    }
}

TEST_F(Dialogues, EnterOrEscapeClosesTheAboutBox)
{
    // Qt has two codes for the Enter keys, Key_Return on the main keyboard and Key_Enter on the
    // keypad, so both are tried.
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        bool ferme = false;
        // Registered before exec(), which doesn't return until the dialog has ended.
        zr8::test::pendantDialogue<TFormAProposDe>([&](TFormAProposDe& d) {
            touche(&d, k);
            ferme = !d.isVisible();
        });
        TFormAProposDe d(nullptr);
        d.exec();
        EXPECT_TRUE(ferme) << k;
    }
}

} // namespace dialogues_test
