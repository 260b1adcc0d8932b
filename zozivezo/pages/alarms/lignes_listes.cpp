/*
 * Turns the parameter tables into lists of text lines and reads the numbers back out of such
 * lines. Each list function walks the used part of its table or record, formats a shown text and
 * puts the ids and numbers after it, so that the line itself carries the choice. The recipients
 * and transmitter lists start with a "none" line, on which IndexLigne falls back; the picker lists
 * have no such line. Nothing is kept between calls, so a list shows the tables as they are when it
 * is built.
 */
#include "zozivezo/pages/alarms/lignes_listes.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp1252.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/textes.h"
#include "libs/store/voies_enregistreur.h"

namespace {

// Pads but never cuts: a 12-character text gets 88 blanks, and one over 100 keeps its full length.
// The numbers are found by TAB and not by column, so a long text does not disturb them.
std::string texteLarge(std::string_view texte)
{
    std::string t(texte);
    if (t.size() < std::size_t(LargeurTexteLigneListe))
        t.resize(LargeurTexteLigneListe, ' ');
    return t;
}

// The format must take a string and then an int. Text past 95 characters is cut, which shortens
// only the shown part, since the numbers after the TABs are added later.
std::string texteNumerote(std::string_view libelle, const char* format, int32_t n)
{
    char tampon[96];
    std::snprintf(tampon, sizeof tampon, format, std::string(libelle).c_str(), n);
    return tampon;
}

// The array is passed only to give its size N. A negative count gives 0 and one above N gives N,
// so the loops stay inside the table.
template <class R, std::size_t N> std::size_t nbUtilises(const std::array<R, N>&, int32_t nb)
{
    return std::size_t(std::clamp<int32_t>(nb, 0, int32_t(N)));
}

// A device's input and output counts as far as a device has them (the record holds 136 input
// rows, and a model at most 132 outputs): a damaged count lists no more.
constexpr int32_t NbMaxEntreesPeripherique = 136;
constexpr int32_t NbMaxSortiesPeripherique = 132;

// Device models by their index in the model table: the NetIO 2, the NetIO-TES, -SX and -LX, the
// ZEL Nodix.
constexpr int32_t ModeleNetIo2 = 0, ModeleNetIoLx = 3, ModeleNodix = 13;

int32_t entreesInhibition(int32_t modele)
{
    return modele == ModeleNetIo2 ? 8 : modele == ModeleNodix ? 2 : 1;
}

// The range also takes in models 1 and 2, which have no constant of their own here.
bool sortieChienDeGarde(int32_t modele)
{
    return (modele >= ModeleNetIo2 && modele <= ModeleNetIoLx) || modele == ModeleNodix;
}

// This none line carries (0, 1), whereas the one in LignesSortiesPeripheriques carries (0, 0).
std::string ligneAucun(std::string_view aucun)
{
    char tampon[96];
    std::snprintf(tampon, sizeof tampon, "%-20s", std::string(aucun).c_str());
    return LigneSortie(tampon, 0, 1);
}

bool surVoie(int32_t idCamera)
{
    // Both start at 0, so a lookup that sets nothing counts as no channel.
    int32_t enregistreur = 0, voie = 0;
    TrouveVoieCamera(idCamera, &enregistreur, &voie);
    return enregistreur > 0 && voie > 0;
}

} // namespace

std::string LigneId(std::string_view texte, int32_t id) { return texteLarge(texte) + " \t" + std::to_string(id); }

std::string LigneSortie(std::string_view texte, int32_t idPeripherique, int32_t sortie)
{
    return texteLarge(texte) + " \t" + std::to_string(idPeripherique) + "\t" + std::to_string(sortie);
}

std::string TexteSortie(std::string_view libellePeripherique, int32_t sortie)
{
    return texteNumerote(libellePeripherique, "%-20s, Sortie %3d", sortie);
}

std::string TexteEntree(std::string_view libellePeripherique, int32_t entree)
{
    // ansi() gives the format in Windows-1252, where é is one byte. Its temporary string lives
    // until the full call is done, so the pointer stays valid.
    return texteNumerote(libellePeripherique, zr8::ansi("%-20s Entrée %3d").c_str(), entree);
}

int32_t Champ2(const std::string& ligne) { return TexteEnEntier(ExtraitChamp(ligne, "\t", 2)); }
int32_t Champ3(const std::string& ligne) { return TexteEnEntier(ExtraitChamp(ligne, "\t", 3)); }

// A result of 0 means either a match on the first line or no match at all. With ids 0, 5 and 7, id
// 7 gives 2 and id 9 gives 0, so the list needs its none line in front.
int IndexLigne(const std::vector<std::string>& lignes, int32_t id)
{
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (Champ2(lignes[i]) == id)
            return int(i);
    return 0;
}

int IndexLigne(const std::vector<std::string>& lignes, int32_t id, int32_t numero)
{
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (Champ2(lignes[i]) == id && Champ3(lignes[i]) == numero)
            return int(i);
    return 0;
}

std::vector<std::string> LignesSortiesPeripheriques(std::string_view aucun)
{
    const TablesParametres& t = Tables();
    std::vector<std::string> lignes{LigneSortie(aucun, 0, 0)};
    for (std::size_t i = 0; i < nbUtilises(t.ParametresPeripheriques, t.NbPeripheriques); ++i) {
        const ParametresPeripherique& p = t.ParametresPeripheriques[i];
        for (int32_t m = 1; m <= std::min(p.NbSorties(), NbMaxSortiesPeripherique); ++m)
            lignes.push_back(LigneSortie(TexteSortie(p.Libelle(), m), p.Id(), m));
    }
    return lignes;
}

std::vector<std::string> LignesEntreesInhibition(std::string_view aucun, std::string_view motEntree)
{
    const TablesParametres& t = Tables();
    std::vector<std::string> lignes{ligneAucun(aucun)};
    for (std::size_t i = 0; i < nbUtilises(t.ParametresPeripheriques, t.NbPeripheriques); ++i) {
        const ParametresPeripherique& p = t.ParametresPeripheriques[i];
        for (int32_t n = 1; n <= entreesInhibition(p.TypePeripherique()); ++n) {
            char tampon[160];
            std::snprintf(tampon, sizeof tampon, "%-20s, %s %3d", p.Libelle().c_str(), std::string(motEntree).c_str(), n);
            lignes.push_back(LigneSortie(tampon, p.Id(), n));
        }
    }
    return lignes;
}

std::vector<std::string> LignesSortiesChienDeGarde(std::string_view aucun)
{
    const TablesParametres& t = Tables();
    std::vector<std::string> lignes{ligneAucun(aucun)};
    for (std::size_t i = 0; i < nbUtilises(t.ParametresPeripheriques, t.NbPeripheriques); ++i) {
        const ParametresPeripherique& p = t.ParametresPeripheriques[i];
        if (!sortieChienDeGarde(p.TypePeripherique()))
            continue;
        for (int32_t m = 1; m <= std::min(p.NbSorties(), NbMaxSortiesPeripherique); ++m)
            lignes.push_back(LigneSortie(TexteSortie(p.Libelle(), m), p.Id(), m));
    }
    return lignes;
}

std::vector<std::string> LignesCamerasSurVoie(std::string_view aucun)
{
    const TablesParametres& t = Tables();
    std::vector<std::string> lignes{LigneId(aucun, 0)};
    for (std::size_t i = 0; i < nbUtilises(t.ParametresCameras, t.NbCameras); ++i) {
        const ParametresCamera& c = t.ParametresCameras[i];
        if (surVoie(c.Id()))
            lignes.push_back(LigneId(c.Libelle(), c.Id()));
    }
    return lignes;
}

std::vector<std::string> LignesEcrans(std::string_view aucun)
{
    const ParametresMonitoring& m = Tables().ParametresMonitorings[0];
    std::vector<std::string> lignes{LigneId(aucun, 0)};
    // The count comes from the record and s indexes its screens, so it is held between 0 and the
    // number the record has room for.
    const int32_t nb = std::clamp<int32_t>(m.NbEcrans(), 0, int32_t(ParametresMonitoring::NbMaxEcrans));
    for (int32_t s = 0; s < nb; ++s)
        lignes.push_back(LigneId(m.Ecran(std::size_t(s)).Libelle(), m.Ecran(std::size_t(s)).Id()));
    return lignes;
}

std::vector<std::string> LignesSelecteurCameras()
{
    const TablesParametres& t = Tables();
    std::vector<std::string> lignes;
    for (std::size_t i = 0; i < nbUtilises(t.ParametresCameras, t.NbCameras); ++i) {
        const ParametresCamera& c = t.ParametresCameras[i];
        int32_t enregistreur = 0, voie = 0;
        TrouveVoieCamera(c.Id(), &enregistreur, &voie);
        // RemplitGrilleCameras applies the ChercheCamera test too: a camera it refuses could be
        // picked here but would lose its row at the next refill.
        if (enregistreur > 0 && voie > 0 && ChercheCamera(c.Id()) >= 0)
            lignes.push_back(LigneListe(c.Libelle(), c.Id(), enregistreur));
    }
    return lignes;
}

std::vector<std::string> LignesSelecteurEntrees()
{
    const TablesParametres& t = Tables();
    std::vector<std::string> lignes;
    for (std::size_t i = 0; i < nbUtilises(t.ParametresPeripheriques, t.NbPeripheriques); ++i) {
        const ParametresPeripherique& p = t.ParametresPeripheriques[i];
        if (CherchePeripherique(p.Id()) < 0)
            continue;
        for (int32_t n = 1; n <= std::min(p.NbEntrees(), NbMaxEntreesPeripherique); ++n)
            lignes.push_back(LigneListe(TexteEntree(p.Libelle(), n), p.Id(), n));
    }
    return lignes;
}

std::vector<std::string> LignesSelecteurDestinataires()
{
    const TablesParametres& t = Tables();
    std::vector<std::string> lignes;
    for (std::size_t i = 0; i < nbUtilises(t.ParametresDestinataires, t.NbDestinataires); ++i) {
        const ParametresDestinataire& d = t.ParametresDestinataires[i];
        // The 0 only fills the second number, which BtnDestAjtClick ignores.
        if (ChercheDestinataire(d.Id()) >= 0)
            lignes.push_back(LigneListe(d.Libelle(), d.Id(), 0));
    }
    return lignes;
}
