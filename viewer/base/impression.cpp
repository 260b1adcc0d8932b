/*
 * Prints the texts of a list box page by page through Qt. ImprimeListe collects the lines, lets
 * the user set up the printer, then asks MetEnPageListe for the position of each line and draws
 * the pages in order. A flag shared by the whole process is held from the collection to the end
 * and turns away a second print.
 */
#include "viewer/base/impression.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <ctime>
#include <vector>

#include "platform/qt/texte_qt.h"
#include "viewer/base/impression_choix.h"
#include "viewer/base/impression_pages.h"

namespace {

constexpr int MargeGauche = 30;
constexpr int InterligneEnPlus = 10;
constexpr int TaillePolice = 8;

// A plain flag without a lock, so prints must start from one thread. It matters there too: the
// print dialog runs its own event loop, which can deliver another print request.
bool impressionEnCours = false;

// Holds the "printing" flag for one print, whatever way it ends.
class ImpressionTenue {
public:
    // Sets the flag without testing it, so the caller must check it first; otherwise the inner
    // holder would clear it while the outer print still runs.
    ImpressionTenue() { impressionEnCours = true; }
    ~ImpressionTenue() { impressionEnCours = false; }
    ImpressionTenue(const ImpressionTenue&) = delete;
    ImpressionTenue& operator=(const ImpressionTenue&) = delete;
};

// Text drawn with its top at line position k.
void dessineLigne(QPainter& peintre, int k, int hauteurLigne, const QString& texte)
{
    // With a line height of 20 the step is 30, so position 5 starts at 150.
    const int haut = k * (hauteurLigne + InterligneEnPlus);
    // drawText takes the baseline, so the ascent is added to bring the top of the text to the
    // wanted height.
    peintre.drawText(MargeGauche, haut + peintre.fontMetrics().ascent(), texte);
}

// The lines come in list order, whatever the order in which they were selected.
std::vector<QString> lignesAImprimer(const QListWidget& liste, bool selection)
{
    std::vector<QString> lignes;
    for (int i = 0; i < liste.count(); ++i) {
        const QListWidgetItem* element = liste.item(i);
        if (!selection || element->isSelected())
            lignes.push_back(element->text());
    }
    return lignes;
}

std::string dateMaintenant()
{
    const std::time_t maintenant = std::time(nullptr);
    std::tm heure {};
    localtime_r(&maintenant, &heure);
    return DateEdition(heure);
}

} // namespace

void ImprimeEntetePage(QPrinter& imprimante, QPainter& peintre, const std::string& titre, int page,
                       const std::string& date, int hauteurLigne)
{
    // The printer is already on its first page when painting begins; a call for page 1 would put
    // out a blank sheet.
    if (page > 1)
        imprimante.newPage();
    dessineLigne(peintre, LigneEntetePage, hauteurLigne, zr8::versQString(TexteEntetePage(date, page)));
    dessineLigne(peintre, LigneTitrePage, hauteurLigne, zr8::versQString(titre));
}

void ImprimeListe(QWidget* fenetre, QListWidget* liste, const std::string& titre, bool selection)
{
    if (impressionEnCours || !liste)
        return;
    ImpressionTenue tenue;
    // The texts are copied before the dialog opens, so the print shows them as they stood at the
    // call.
    const std::vector<QString> lignes = lignesAImprimer(*liste, selection);
    if (lignes.empty())
        return;
    const std::string date = dateMaintenant();

    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setDocName(NomTravailImpression);
    if (!choixImprimante().choisit(imprimante, fenetre))
        return;
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return; // the print service reports its own errors
    QFont police = peintre.font();
    police.setPointSize(TaillePolice);
    peintre.setFont(police);
    // Measured once the painter is active on the printer and the font is set, so the height is in
    // the printer's own units.
    const int hauteurLigne = peintre.fontMetrics().height(); // the height of "Hi there!"

    const MiseEnPageListe mise = MetEnPageListe(int(lignes.size()), liste->count());
    size_t suivante = 0;
    for (int page = 1; page <= mise.nbPages; ++page) {
        ImprimeEntetePage(imprimante, peintre, titre, page, date, hauteurLigne);
        // The index carries over from page to page and serves both vectors, which hold one entry
        // per printed line. The bound is tested first because a last page may have no lines left,
        // and then only its header is drawn.
        for (; suivante < lignes.size() && mise.lignes[suivante].page == page; ++suivante)
            dessineLigne(peintre, mise.lignes[suivante].ligne, hauteurLigne, lignes[suivante]);
    }
    peintre.end();
}
