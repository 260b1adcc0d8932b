/*
 * Finds the label of a device's input or output. The device number is looked up in the peripheral
 * records to get a name, the name gives a .csv file, the input or output number picks the line,
 * and the direction picks the column. A failure in the label file falls back to a default built
 * from the name and number, while an unknown device gives an empty text.
 */
#include "viewer/shell/annexes/libelles_es.h"

#include <fstream>

#include "platform/lines.h"
#include "platform/nom_fichier.h"
#include "platform/recorder_path.h"
#include "platform/texte_formate.h"
#include "viewer/base/etat_visualisateur.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_peripherique.h"

namespace {

constexpr std::size_t LongueurLibelle = 50;
constexpr std::size_t LongueurLigne = 300;

// Field `rang` (0 input, 1 output) of a line, when the TAB that ends it is there.
std::optional<std::string> Champ(const std::string& ligne, int rang)
{
    std::size_t debut = 0;
    for (int i = 0; i < rang; ++i) {
        const std::size_t tab = ligne.find('\t', debut);
        if (tab == std::string::npos)
            return std::nullopt;
        debut = tab + 1;
    }
    // A field counts only when a TAB closes it: a line "Porte", TAB, "Sirene" has an input label
    // but no output label. Two TABs in a row make a label that is present but empty, and it is
    // returned as such.
    const std::size_t fin = ligne.find('\t', debut);
    if (fin == std::string::npos)
        return std::nullopt;
    return ligne.substr(debut, std::min(fin - debut, LongueurLibelle));
}

// Line `numero` (from 1) of the file, at most 300 characters.
std::optional<std::string> Ligne(const std::filesystem::path& fichier, int numero)
{
    std::ifstream in(fichier, std::ios::binary);
    if (!in)
        return std::nullopt;
    zr8::TextLine ligne;
    // Lines are found by reading from the start, so a file shorter than the number gives none.
    // With a number below 1 nothing would be read and an empty line returned; the caller rules
    // that out.
    for (int n = 1; n <= numero; ++n)
        if (!zr8::readLine(in, ligne))
            return std::nullopt;
    return ligne.text.substr(0, LongueurLigne);
}

} // namespace

std::string LibelleEntreeSortie(const std::filesystem::path& donnees, const std::string& nom, bool entree,
                                int numero)
{
    // Built first because each early exit returns it: input 3 of "Netio" gives "Netio (e3)".
    const std::string defaut = zr8::formatText(entree ? "%.20s (e%d)" : "%.20s (s%d)", nom.c_str(), numero);
    const auto nomFichier = zr8::fileNameFromLabel(nom, ".csv");
    if (!nomFichier || numero <= 0)
        return defaut;
    const auto ligne = Ligne(zr8::entryNoCase(donnees, *nomFichier), numero);
    if (!ligne)
        return defaut;
    return Champ(*ligne, entree ? 0 : 1).value_or(defaut);
}

std::string NomEntreeSortie(const std::filesystem::path& donnees, int peripherique, int numero, int sens)
{
    const auto records = LitEnregistrements<ParametresPeripherique>(donnees / "peripheriques_v2.dat");
    if (!records)
        return {};
    // The first record with this number wins if several carry it.
    for (const ParametresPeripherique& r : *records)
        if (r.Id() == peripherique)
            return LibelleEntreeSortie(donnees, r.Libelle(), sens != 0, numero);
    return {};
}

std::string NomEntreeSortie(int peripherique, int numero, int sens)
{
    return NomEntreeSortie(Visu().Dossiers.DossierDonnees, peripherique, numero, sens);
}
