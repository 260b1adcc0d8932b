// Printing a list to a PDF file chosen by a scripted print picker; the PDF read back with
// poppler's pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <deque>
#include <functional>

#include "platform/cp1252.h"
#include "tests/support/gui_app.h"
#include "tests/support/temp_folder.h"
#include "viewer/base/impression.h"
#include "viewer/base/impression_choix.h"

namespace fs = std::filesystem;

namespace {

// Answers the print dialog from a script: print to the next PDF file, or cancel (empty name).
class ChoixScripte final : public ChoixImprimante {
public:
    // Registers itself as the print picker for its lifetime; the destructor clears the pointer so
    // that no later print calls a dead object.
    ChoixScripte() { setChoixImprimante(this); }
    ~ChoixScripte() override { setChoixImprimante(nullptr); }
    // Counts the request and notes the document name before answering, so cancelled dialogs are
    // counted too. With no answer left it cancels, so an unexpected print produces no file. Each
    // answer is used once.
    bool choisit(QPrinter& imprimante, QWidget*) override
    {
        ++demandes;
        noms.push_back(imprimante.docName().toStdString());
        // Runs while ImprimeListe is still waiting for the answer, which lets a test act in the
        // middle of a print.
        if (pendant)
            pendant();
        if (fichiers.empty() || fichiers.front().empty()) {
            if (!fichiers.empty())
                fichiers.pop_front();
            return false;
        }
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(QString::fromStdString(fichiers.front().string()));
        fichiers.pop_front();
        return true;
    }

    std::deque<fs::path> fichiers;
    std::function<void()> pendant; // run while the dialog would be shown
    int demandes = 0;
    std::vector<std::string> noms;
};

// Runs a tool and returns its output. A tool that does not start, runs over 60 seconds or ends
// with an error gives a marker text with its name, so the failed comparison shows the cause.
std::string sortie(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return "<" + programme.toStdString() + " failed>";
    return p.readAllStandardOutput().toStdString();
}

// Gives -1 when the tool failed or printed no page count, a value no expected count equals. The 6
// skips "Pages:", and stoi skips the blanks after it.
int nombrePages(const fs::path& pdf)
{
    const std::string info = sortie("pdfinfo", {QString::fromStdString(pdf.string())});
    const size_t pos = info.find("Pages:");
    return pos == std::string::npos ? -1 : std::stoi(info.substr(pos + 6));
}

// The first and last page are the same number, so only that page is extracted; the final "-" sends
// the text to standard output instead of a file.
std::string textePage(const fs::path& pdf, int page)
{
    const QString n = QString::number(page);
    return sortie("pdftotext", {"-f", n, "-l", n, "-layout", QString::fromStdString(pdf.string()), "-"});
}

size_t occurrences(const std::string& texte, const std::string& motif)
{
    size_t n = 0;
    // Moves on by one character after each match, so overlapping matches would count too.
    for (size_t pos = texte.find(motif); pos != std::string::npos; pos = texte.find(motif, pos + 1))
        ++n;
    return n;
}

class ImpressionListe : public ::testing::Test {
protected:
    // Numbers are padded to three digits so that one line's text is never the start of another's:
    // unpadded, "ligne 1" would also be found in "ligne 10".
    void remplit(int nombre)
    {
        for (int i = 1; i <= nombre; ++i)
            liste.addItem(QString::asprintf("ligne %03d", i));
    }

    QApplication& application = zr8::test::guiApp(); // before the widgets
    QListWidget liste;
    ChoixScripte choix;
    zr8::test::TempFolder dossier;
};

} // namespace

TEST_F(ImpressionListe, HundredFortyLinesOnThreePagesWithTheirHeaders)
{
    remplit(140);
    choix.fichiers = {dossier / "liste.pdf"};
    // The last argument is false to print the whole list, true for the selected lines only. The
    // title goes in as Windows-1252 and is looked for below as UTF-8 in the extracted text.
    ImprimeListe(nullptr, &liste, zr8::ansi("Recherche d'alarmes é"), false);

    const fs::path pdf = dossier / "liste.pdf";
    ASSERT_EQ(nombrePages(pdf), 3);
    // The document name must also reach the PDF's own information, not just the picker.
    EXPECT_NE(sortie("pdfinfo", {QString::fromStdString(pdf.string())}).find("QuelvoZr8"), std::string::npos);
    EXPECT_EQ(choix.noms, std::vector<std::string>{"QuelvoZr8"});
    // First and last line of each page: 65 + 65 + 10 = 140. The count follows from them, as 130 -
    // 66 + 1 = 65 for page 2.
    const std::vector<std::pair<int, int>> bornes = {{1, 65}, {66, 130}, {131, 140}};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const std::string texte = textePage(pdf, page);
        EXPECT_EQ(occurrences(texte, "ligne "), size_t(bornes[size_t(page) - 1].second - bornes[size_t(page) - 1].first + 1));
        EXPECT_NE(texte.find(QString::asprintf("ligne %03d", bornes[size_t(page) - 1].first).toStdString()), std::string::npos);
        EXPECT_NE(texte.find(QString::asprintf("ligne %03d", bornes[size_t(page) - 1].second).toStdString()), std::string::npos);
        EXPECT_NE(texte.find("quelvoZR8"), std::string::npos);
        EXPECT_NE(texte.find("Edition du"), std::string::npos);
        EXPECT_NE(texte.find(" à "), std::string::npos);
        EXPECT_NE(texte.find("Page " + std::to_string(page)), std::string::npos);
        EXPECT_NE(texte.find("Recherche d'alarmes é"), std::string::npos);
        // Header, title, then the lines, top to bottom.
        EXPECT_LT(texte.find("quelvoZR8"), texte.find("Recherche d'alarmes"));
        // Each find gives the first match, so these compare where the parts begin on the page.
        EXPECT_LT(texte.find("Recherche d'alarmes"), texte.find("ligne "));
    }
}

TEST_F(ImpressionListe, ExactlySixtyFiveLinesGiveASecondPageWithItsHeaderOnly)
{
    remplit(65);
    choix.fichiers = {dossier / "liste.pdf"};
    ImprimeListe(nullptr, &liste, "Titre", false);

    // The last line fills page 1 exactly, and a second page is opened all the same.
    ASSERT_EQ(nombrePages(dossier / "liste.pdf"), 2);
    EXPECT_EQ(occurrences(textePage(dossier / "liste.pdf", 1), "ligne "), 65u);
    const std::string seconde = textePage(dossier / "liste.pdf", 2);
    EXPECT_EQ(occurrences(seconde, "ligne "), 0u);
    EXPECT_NE(seconde.find("Page 2"), std::string::npos);
    // The title is repeated on a page that has no lines.
    EXPECT_NE(seconde.find("Titre"), std::string::npos);
}

TEST_F(ImpressionListe, SelectedLinesOnly)
{
    remplit(10);
    // Set before selecting: in the default single selection the second call would replace the
    // first.
    liste.setSelectionMode(QAbstractItemView::MultiSelection);
    // Selected in reverse order, to show that printing follows the list. Rows count from 0, so row
    // 6 is "ligne 007" and row 2 is "ligne 003".
    liste.item(6)->setSelected(true);
    liste.item(2)->setSelected(true);
    choix.fichiers = {dossier / "selection.pdf"};
    ImprimeListe(nullptr, &liste, "Titre", true);

    const std::string texte = textePage(dossier / "selection.pdf", 1);
    EXPECT_EQ(occurrences(texte, "ligne "), 2u);
    EXPECT_LT(texte.find("ligne 003"), texte.find("ligne 007"));

    // Nothing selected: nothing to print, no dialog.
    liste.clearSelection();
    ImprimeListe(nullptr, &liste, "Titre", true);
    // Still the one request of the first print.
    EXPECT_EQ(choix.demandes, 1);
}

TEST_F(ImpressionListe, CancelThenPrintAgain)
{
    remplit(3);
    // The empty path is the cancel answer, used by the first call; the second call gets the file.
    choix.fichiers = {fs::path(), dossier / "apres.pdf"};
    ImprimeListe(nullptr, &liste, "Titre", false);
    // A cancelled print leaves no file behind.
    EXPECT_TRUE(fs::is_empty(dossier.path()));

    ImprimeListe(nullptr, &liste, "Titre", false);
    // The cancelled print must not block the next one, which asks again.
    EXPECT_EQ(choix.demandes, 2);
    EXPECT_EQ(nombrePages(dossier / "apres.pdf"), 1);
    EXPECT_EQ(occurrences(textePage(dossier / "apres.pdf", 1), "ligne "), 3u);
}

TEST_F(ImpressionListe, SecondPrintWhileOneRunsReturnsAtOnce)
{
    remplit(3);
    // Two answers are ready, so a second print that was wrongly let through would create
    // seconde.pdf.
    choix.fichiers = {dossier / "premiere.pdf", dossier / "seconde.pdf"};
    choix.pendant = [this] {
        choix.pendant = nullptr;
        ImprimeListe(nullptr, &liste, "Titre", false); // refused: no dialog, no file
    };
    ImprimeListe(nullptr, &liste, "Titre", false);
    // Only the outer print reached the dialog.
    EXPECT_EQ(choix.demandes, 1);
    EXPECT_EQ(nombrePages(dossier / "premiere.pdf"), 1);
    EXPECT_FALSE(fs::exists(dossier / "seconde.pdf"));

    // The flag is down again once the print has ended.
    ImprimeListe(nullptr, &liste, "Titre", false);
    // The second name was still waiting in the script, so this print takes it.
    EXPECT_EQ(nombrePages(dossier / "seconde.pdf"), 1);
}
