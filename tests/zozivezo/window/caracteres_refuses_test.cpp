// The settings program on the demo configuration: a character that the files' Windows-1252
// cannot hold, typed into a text field of a page, is refused at "Ok" (the camera label refuses
// it as it is typed, its filter would turn it into "_") with one box naming the field and the
// character; nothing is written, and after "Fichier > Envoyer" every data file is byte for byte
// what it was. Named fields with each character first, then every editable text field of every
// page of the tree; then the dialogs that write what is typed or picked.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <set>

#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"
#include "tests/support/programme_demo.h"
#include "tests/support/selections_scriptees.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/devices/form_periph_io.h"
#include "zozivezo/pages/form_liste_fic.h"
#include "zozivezo/pages/frame/cadre_fiche.h"
#include "zozivezo/pages/plans/d_dlg_cams.h"
#include "zozivezo/pages/plans/dlg_icone_plan.h"
#include "zozivezo/pages/plans/form_plan.h"
#include "zozivezo/pages/sons/d_libelles_es.h"
#include "zozivezo/pages/sons/form_msg_audio.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/logique/noeuds.h"

namespace fs = std::filesystem;

namespace {

struct Caractere {
    const char* utf8;
    const char* code;
};

// A Polish capital, a Japanese ideogram, an emoji (two UTF-16 units) and a combining acute
// accent on its own.
const Caractere Caracteres[] = {{"Ł", "U+0141"}, {"東", "U+6771"}, {"😀", "U+1F600"}, {"\u0301", "U+0301"}};

std::map<std::string, std::string> ContenusDonnees(const fs::path& dossier)
{
    std::map<std::string, std::string> contenus;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dossier))
        if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            contenus[fs::relative(e.path(), dossier).string()] = {std::istreambuf_iterator<char>(f), {}};
        }
    return contenus;
}

// The character typed at the end of the field, as a key press.
void Tape(QLineEdit* champ, const char* utf8)
{
    champ->setCursorPosition(int(champ->text().size()));
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(utf8));
    QApplication::sendEvent(champ, &appui);
    QKeyEvent relache(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(utf8));
    QApplication::sendEvent(champ, &relache);
}

std::string Attendu(const std::string& champ, const char* code)
{
    return "« " + champ + " » : le caractère " + code +
           " ne peut pas être enregistré, les fichiers ne gardent que les caractères d'Europe de l'Ouest. Rien "
           "n'est enregistré.";
}

std::vector<std::string> BoitesRefus(const zr8::test::ScriptedMessages& boites)
{
    std::vector<std::string> textes;
    for (const zr8::DemandeMessage& d : boites.shown)
        textes.push_back((d.numeroMessage == 115 ? "" : "(autre) ") + zr8::cp1252ToUtf8(d.texte));
    return textes;
}

// "Fichier > Envoyer" of every table, whatever a page marked: what the tables hold reaches the
// files (a table the load sorted or corrected is written so too).
void EnvoieTout(zr8::test::ProgrammeDemo& demo, TFormReglage& f)
{
    Tables().ConfigModifiee = 1;
    demo.Boites.answers = {zr8::ReponseOui};
    f.MenuFichierEnvoiClick();
    EXPECT_EQ(Tables().ConfigModifiee.load(), 0) << "the send ran";
    demo.Boites.answers.clear();
}

struct Essai {
    bool modifiee = false; // the page counted the typed character as a change
    std::vector<std::string> boites;
};

// Types the character into the field and presses "Ok"; then puts the page back as stored.
Essai EssaieCaractere(zr8::test::ProgrammeDemo& demo, CadreFiche& page, QLineEdit* champ, const Caractere& c)
{
    const QString avant = champ->text();
    demo.Boites.shown.clear();
    Tape(champ, c.utf8);
    Essai essai;
    essai.modifiee = page.DonneesModifiees;
    page.ButtonOkClick();
    essai.boites = BoitesRefus(demo.Boites);
    champ->setText(avant);
    if (page.DonneesModifiees) {
        demo.Boites.answers = {zr8::ReponseOui};
        page.ButtonCancelClick();
    }
    demo.Boites.answers.clear();
    return essai;
}

// The page of the first node of that object and property.
CadreFiche* Ouvre(TFormReglage& f, const char* objet, const char* propriete)
{
    const std::vector<std::string>& lignes = f.Arbre->ListBoxTreeData.Lignes;
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (LitColonneTreeView(lignes[i], 1) == objet && LitColonneTreeView(lignes[i], 3) == propriete) {
            f.Arbre->SelectionneNoeud(int(i));
            return dynamic_cast<CadreFiche*>(f.Hote->FicheCourante());
        }
    return nullptr;
}

// The first node of each object and property: the other cameras' nodes open the same pages.
std::vector<int> PremiersNoeuds(const TFormReglage& f)
{
    std::vector<int> noeuds;
    std::set<std::string> vus;
    const std::vector<std::string>& lignes = f.Arbre->ListBoxTreeData.Lignes;
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (vus.insert(LitColonneTreeView(lignes[i], 1) + "/" + LitColonneTreeView(lignes[i], 3)).second)
            noeuds.push_back(int(i));
    return noeuds;
}

// Fields with the caption the page shows beside them.
struct ChampNomme {
    const char *objet, *propriete, *champ, *legende;
};

const ChampNomme Champs[] = {
    {"CAMERA", "SETUP", "EditLibelle", "Libellé"},
    {"CAMERA", "SETUP", "EditUser", "Identifiant"},
    {"BDD_PLAQUE", "SETUP", "EditLibelle", "Plaque d'immatriculation"},
    {"ENVOIALARME", "DESTINATAIRE", "EditEmail", "E-mail"},
    {"PERIPHERIQUE", "SETUP", "EditUser", "Login"},
    {"CAISSE", "SETUP", "EditLibelle", "Libellé"},
};

bool Editable(const QLineEdit* e)
{
    const QWidget* parent = e->parentWidget();
    return e->isVisible() && e->isEnabled() && !e->isReadOnly() && !qobject_cast<const QAbstractSpinBox*>(parent) &&
           !qobject_cast<const QComboBox*>(parent);
}

} // namespace

TEST(CaracteresRefusesDemo, EveryTextFieldRefusesWhatTheFilesCannotHoldAndNothingIsSaved)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    std::map<std::string, std::string> avant, apres;
    std::vector<std::string> defauts;
    std::size_t champsEssayes = 0;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        // Every page opened once first: a load may set a value of its own (a camera's H.264
        // rate), which the baseline send writes.
        const std::vector<int> noeuds = PremiersNoeuds(f);
        for (int i : noeuds)
            f.Arbre->SelectionneNoeud(i);
        EnvoieTout(demo, f);
        avant = ContenusDonnees(demo.Donnees());
        for (const ChampNomme& n : Champs) {
            CadreFiche* page = Ouvre(f, n.objet, n.propriete);
            ASSERT_NE(page, nullptr) << n.objet << " " << n.propriete;
            Tables().ConfigModifiee = 0; // the camera page's first opening marks it (its preview's settings)
            auto* champ = page->findChild<QLineEdit*>(n.champ);
            ASSERT_NE(champ, nullptr) << n.champ;
            for (const Caractere& c : Caracteres) {
                SCOPED_TRACE(std::string(n.objet) + " " + n.champ + " " + c.code);
                const QString texte = champ->text();
                EXPECT_EQ(EssaieCaractere(demo, *page, champ, c).boites,
                          std::vector<std::string>{Attendu(n.legende, c.code)});
                EXPECT_EQ(champ->text(), texte);
                EXPECT_EQ(Tables().ConfigModifiee.load(), 0);
            }
        }
        // Every other editable text field of every page, one character each in turn.
        const ListeNoeuds& liste = f.Arbre->ListBoxTreeData;
        std::size_t tour = 0;
        for (int i : noeuds) {
            const std::string noeud = zr8::cp1252ToUtf8(LitColonneTreeView(liste.Lignes[std::size_t(i)], 0));
            f.Arbre->SelectionneNoeud(i);
            auto* page = dynamic_cast<CadreFiche*>(f.Hote->FicheCourante());
            if (!page)
                continue;
            Tables().ConfigModifiee = 0;
            for (QLineEdit* champ : page->findChildren<QLineEdit*>()) {
                if (!Editable(champ))
                    continue;
                const Caractere& c = Caracteres[tour++ % std::size(Caracteres)];
                const Essai essai = EssaieCaractere(demo, *page, champ, c);
                const std::vector<std::string>& boites = essai.boites;
                ++champsEssayes;
                // A field whose own filter drops the character, or that is read as a number, leaves
                // the page unchanged and says nothing.
                const bool refuse = (boites.size() == 1 && boites[0].starts_with("« ") &&
                                     boites[0].find(std::string(" » : le caractère ") + c.code) != std::string::npos &&
                                     !boites[0].starts_with("«  »")) ||
                                    (!essai.modifiee && boites.empty());
                if (!refuse)
                    defauts.push_back(noeud + " / " + champ->objectName().toStdString() + " " + c.code + ": " +
                                      (boites.empty() ? "no box" : boites[0]));
                if (Tables().ConfigModifiee.load() != 0)
                    defauts.push_back(noeud + " / " + champ->objectName().toStdString() + ": configuration modified");
                Tables().ConfigModifiee = 0;
            }
        }
        EnvoieTout(demo, f);
        apres = ContenusDonnees(demo.Donnees());
    }));
    EXPECT_GT(champsEssayes, 30u);
    std::string tout;
    for (const std::string& d : defauts)
        tout += d + "\n";
    EXPECT_TRUE(defauts.empty()) << defauts.size() << " faults:\n" << tout;
    for (const auto& [fichier, contenu] : avant)
        EXPECT_TRUE(apres.count(fichier) && apres.at(fichier) == contenu) << fichier << " changed";
}

namespace {

// What a dialog said when the character was tried: the texts of the boxes shown meanwhile.
using Refus = std::vector<std::string>;

// A picture with that name in a folder outside the installation, as a user would pick it.
QString ImageAilleurs(const fs::path& dossier, const char* nom)
{
    fs::create_directories(dossier);
    const fs::path fichier = dossier / nom;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(QString::fromStdString(fichier.string()), "BMP");
    return QString::fromStdString(fichier.string());
}

} // namespace

// The dialogs that write what is typed or picked: the input/output labels grid, the sound
// message's name, the pictures picked for a plan, a plan's camera icon and a plan button.
// Each refuses the character with one box naming its field, and nothing reaches the data
// folder: after "Fichier > Envoyer" every file under it (labels files, pictures, sound messages
// included) is byte for byte what it was, and no file was added.
TEST(CaracteresRefusesDemo, EveryDialogRefusesWhatTheFilesCannotHoldAndNothingIsSaved)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    zr8::test::TempFolder ailleurs;
    std::map<std::string, std::string> avant, apres;
    std::vector<std::string> defauts;
    std::size_t essais = 0;
    // One try: `essaie` puts the character into the dialog and presses its "Ok" (or picks the
    // picture); the boxes shown must be the one refusal naming `champ`.
    const auto verifie = [&](const std::string& quoi, const std::string& champ, const Caractere& c,
                             const std::function<void()>& essaie) {
        demo.Boites.shown.clear();
        essaie();
        ++essais;
        const Refus boites = BoitesRefus(demo.Boites);
        if (boites != Refus{Attendu(champ, c.code)})
            defauts.push_back(quoi + " " + c.code + ": " + (boites.empty() ? "no box" : boites[0]));
    };
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        for (int i : PremiersNoeuds(f))
            f.Arbre->SelectionneNoeud(i);
        EnvoieTout(demo, f);
        avant = ContenusDonnees(demo.Donnees());
        zr8::test::SelectionsScriptees dialogues;

        auto* periph = dynamic_cast<TFormPeriphIO*>(Ouvre(f, "PERIPHERIQUE", "SETUP"));
        ASSERT_NE(periph, nullptr);
        for (const Caractere& c : Caracteres)
            for (int colonne : {1, 2}) {
                dialogues.etapes.push_back([&](QDialog& d) {
                    auto& grille = dynamic_cast<TD_LibellesES&>(d);
                    verifie("labels grid", colonne == 1 ? "Entrées" : "Sorties", c, [&] {
                        grille.FixeCellule(colonne, 3, QString::fromUtf8("Porte ") + QString::fromUtf8(c.utf8));
                        grille.ButtonOkClick();
                    });
                    return int(QDialog::Rejected);
                });
                periph->BoutonLibESClick();
            }
        // The template a new sound message starts from, as an installation has it.
        zr8::test::writeFile(Etat().Dossiers.RepProgramme / "system.wav", "RIFF");
        for (const Caractere& c : Caracteres) {
            dialogues.etapes.push_back([&](QDialog& liste) {
                dialogues.etapes.push_front([&](QDialog& d) {
                    auto& son = dynamic_cast<TFormMsgAudio&>(d);
                    verifie("sound message", "Fichier", c, [&] {
                        son.EditNomFichier->setText(QString::fromUtf8("accueil") + QString::fromUtf8(c.utf8));
                        son.ButtonOkClick();
                    });
                    return int(QDialog::Rejected);
                });
                dynamic_cast<TFormListeFic&>(liste).BtnAjoutClick();
                return int(QDialog::Rejected);
            });
            periph->BtnMsgEntreeClick(0);
        }

        auto* plan = dynamic_cast<TFormPlan*>(Ouvre(f, "PLAN", "SETUP"));
        ASSERT_NE(plan, nullptr);
        for (const Caractere& c : Caracteres) {
            const QString image = ImageAilleurs(ailleurs.path(), (std::string("plan") + c.utf8 + ".bmp").c_str());
            const auto choix = [image](QWidget*, const QString&, const QString&) { return image; };
            plan->ChoixFichier = choix;
            verifie("plan picture", "Image du plan", c, [&] { plan->ChoisitImagePlan(); });
            plan->ExecuteDialogue = [&](QDialog& d) {
                auto& icone = dynamic_cast<DlgIconePlan&>(d);
                icone.ChoixFichier = choix;
                verifie(dynamic_cast<TFormDlgCams*>(&d) ? "camera icon" : "plan button", "Image", c,
                        [&] { icone.BtnSelRepClick(); });
                return int(QDialog::Rejected);
            };
            plan->AjouteCamera();
            plan->AjouteBouton();
        }
        EnvoieTout(demo, f);
        apres = ContenusDonnees(demo.Donnees());
    }));
    EXPECT_EQ(essais, std::size(Caracteres) * 6);
    std::string tout;
    for (const std::string& d : defauts)
        tout += d + "\n";
    EXPECT_TRUE(defauts.empty()) << defauts.size() << " faults:\n" << tout;
    EXPECT_EQ(apres.size(), avant.size()) << "no file added";
    for (const auto& [fichier, contenu] : avant)
        EXPECT_TRUE(apres.count(fichier) && apres.at(fichier) == contenu) << fichier << " changed";
}
