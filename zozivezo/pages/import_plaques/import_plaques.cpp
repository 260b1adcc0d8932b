/*
 * Reads plates from a stream and appends them to the table in memory. Each line is normalised, cut
 * to length and compared with the plates already in use before a record is added. The plate count
 * is the shared state: it bounds the comparison, gives the next free slot and tells when to stop.
 */
#include "zozivezo/pages/import_plaques/import_plaques.h"

#include <algorithm>
#include <cstdio>

#include "libs/plates/regles_plaque.h"
#include "libs/store/tables/recherche.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/textes.h"

namespace {

constexpr std::size_t LongueurPlaque = 20;

char majuscule(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

// Expects a character already passed through majuscule; a lower-case letter would be dropped.
bool gardee(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

std::span<const ParametresPlaque> plaquesUtilisees()
{
    const TablesParametres& t = Tables();
    return {t.ParametresPlaques.data(), std::size_t(std::clamp(t.NbPlaques, 0, CapacitePlaques))};
}

// The caller must have checked that the table has room, because the count is used directly as the
// index of the new slot.
void ajoutePlaque(const std::string& plaque, std::span<const int32_t> cameras)
{
    TablesParametres& t = Tables();
    const int32_t id = CalculeIdMaxPlaques() + 1;
    ParametresPlaque& p = t.ParametresPlaques[std::size_t(t.NbPlaques)];
    // Replacing only resets the count, so the slot may still hold an old record and is blanked
    // first.
    p = ParametresPlaque{};
    p.FixeId(id);
    p.FixePlaque(plaque);
    auto liste = p.ListeCameras();
    const std::size_t n = std::min({cameras.size(), NbCamerasImport, liste.capacite()});
    for (std::size_t k = 0; k < n; ++k)
        liste.fixeEntier(k, 0, cameras[k]);
    liste.fixeCompte(int32_t(n));
    p.FixeNumeroWiegand(0);
    ++t.NbPlaques;
}

} // namespace

// Writing never overtakes reading, so one buffer is enough: "ab-123 cd" becomes "AB123CD".
void NormalisePlaqueImport(char* texte)
{
    char* ecrit = texte;
    for (const char* lu = texte; *lu; ++lu)
        if (const char c = majuscule(*lu); gardee(c))
            *ecrit++ = c;
    *ecrit = '\0';
}

bool LitLigneImport(std::istream& fichier, std::string& ligne)
{
    using T = std::istream::traits_type;
    ligne.clear();
    if (fichier.peek() == T::eof())
        return false;
    // A line of 650 characters comes out as chunks of 299, 299 and 52, each then handled as a
    // plate line of its own.
    while (ligne.size() < LongueurLigneImport) {
        const T::int_type c = fichier.get();
        if (c == T::eof() || c == '\n')
            return true;
        if (c == '\r' && fichier.peek() == '\n') {
            fichier.get();
            return true;
        }
        ligne.push_back(T::to_char_type(c));
    }
    // A line end right after a full chunk ends that line rather than making an empty one.
    if (fichier.peek() == '\n')
        fichier.get();
    else if (fichier.peek() == '\r') {
        // Only CR followed by LF is a line end; a lone CR is put back and opens the next chunk.
        fichier.get();
        if (fichier.peek() == '\n')
            fichier.get();
        else
            fichier.unget();
    }
    return true;
}

ResultatImport ImportePlaques(std::istream& fichier, bool remplacer, std::span<const int32_t> cameras)
{
    ResultatImport r;
    if (remplacer)
        Tables().NbPlaques = 0;
    std::string ligne;
    while (true) {
        // Taken before the read but acted on after it, so a file whose last plate exactly fills
        // the table is not reported as cut short.
        const bool pleine = Tables().NbPlaques >= CapacitePlaques;
        if (!LitLigneImport(fichier, ligne))
            break;
        if (pleine) {
            r.tablePleine = true;
            break;
        }
        NormalisePlaqueImport(ligne.data());
        // Normalising shortens the text inside the buffer without changing the string's size;
        // going through c_str() stops at the new end.
        const std::string plaque = std::string(ligne.c_str()).substr(0, LongueurPlaque);
        // The span is rebuilt for each line, so a plate repeated within the file is found too.
        if (VerifieSaisiePlaque(plaquesUtilisees(), -1, plaque, 0, 0).Doublon != DoublonPlaque::Aucun) {
            ++r.ignorees;
            continue;
        }
        ajoutePlaque(plaque, cameras);
        ++r.ajoutees;
    }
    return r;
}

std::vector<int32_t> CamerasImport(std::span<const std::string> lignesChoisies)
{
    std::vector<int32_t> ids;
    for (const std::string& ligne : lignesChoisies) {
        // Counts accepted ids, so skipped lines do not use up a place.
        if (ids.size() == NbCamerasImport)
            break;
        const auto id = TexteEnEntierOptionnel(ExtraitChamp(ligne, "\t", 3));
        if (id && *id >= 0)
            ids.push_back(*id);
    }
    return ids;
}

std::string LigneCameraImport(const std::string& libelle, int32_t id)
{
    char ligne[160];
    std::snprintf(ligne, sizeof ligne, "%-*s \t%d \t%d", 100, libelle.c_str(), 0, int(id));
    return ligne;
}
