/*
 * Writes and reads the 80-byte record that ties a password to a video's base name, and shifts
 * video bytes by a constant. The writer adds the key's values modulo 256 and the reader subtracts
 * them, so both must hold the same CleProtection. ProtectionMinute and ProtectionFichier load a
 * record and hand it to Compare, which gives 1 or -1. The key of the process sits behind a mutex
 * and is handed out by value, so a caller works with one key throughout even if another is chosen
 * meanwhile.
 */
#include "libs/recordings/protection_minutes.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/fichier_octets.h"
#include "platform/numbers.h"
#include "libs/store/ini/fichier_ini.h"

namespace {

// Guards cleChoisie: the whole key is copied under it, so no thread sees a mix of two keys.
std::mutex cleMutex;
CleProtection cleChoisie = CleProtection::ParDefaut();

constexpr const char* SectionProtection = "Protection";

// Numbers 0..255 separated by commas, spaces or TABs; exactly `taille` of them.
template <std::size_t N>
bool LitTable(std::string_view texte, std::array<uint8_t, N>& table)
{
    std::size_t n = 0;
    for (;;) {
        // Separators in a row count as one: "3, 4,,5" holds three numbers, and a trailing comma
        // adds none.
        const std::size_t debut = texte.find_first_not_of(", \t");
        if (debut == std::string_view::npos)
            break;
        texte.remove_prefix(debut);
        const std::size_t fin = std::min(texte.find_first_of(", \t"), texte.size());
        const auto valeur = zr8::parseInt32(texte.substr(0, fin));
        // n == N is tested before the store, so one number too many fails instead of writing past
        // the array.
        if (!valeur || *valeur < 0 || *valeur > 255 || n == N)
            return false;
        table[n++] = static_cast<uint8_t>(*valeur);
        texte.remove_prefix(fin);
    }
    return n == N;
}

// A local path written with the recorder's separators, so that its base name reads as the
// recorder's does.
std::string CheminTexte(const std::filesystem::path& chemin)
{
    std::string texte = chemin.generic_string();
    std::replace(texte.begin(), texte.end(), '/', '\\');
    return texte;
}

std::string ChampTexte(const uint8_t* champ, std::size_t taille)
{
    const auto* debut = reinterpret_cast<const char*>(champ);
    // strnlen stops at the field's width, since a text that fills the field has no NUL after it.
    return std::string(debut, strnlen(debut, taille));
}

int Compare(const std::string& fiche, std::string_view video, std::string_view motDePasse, const CleProtection& cle)
{
    // DebrouilleProtection reads up to byte 79 without knowing the length, so a short record must
    // be turned away first. Bytes beyond the 80th are ignored.
    if (fiche.size() < TailleFichierProtection)
        return -1;
    const auto contenu = DebrouilleProtection(reinterpret_cast<const uint8_t*>(fiche.data()), cle);
    return contenu.MotDePasse == motDePasse && contenu.Nom == NomBaseFichier(video) ? 1 : -1;
}

} // namespace

const CleProtection& CleProtection::ParDefaut()
{
    // Built on the first call, so the initialiser of cleChoisie can use it whatever the order in
    // which globals are set up.
    static const CleProtection cle = [] {
        CleProtection c;
        c.MotDePasse = {0x3C, 0x71, 0x0E, 0x95, 0x52, 0xD8, 0x27, 0x6B, 0xA4, 0x19,
                        0xC6, 0x83, 0x3F, 0xE1, 0x5D, 0x0A, 0x9E, 0x64, 0xB7, 0x2D};
        c.Nom = {0x47, 0xB2, 0x1E, 0x8C, 0x63, 0xF5, 0x29, 0xD0, 0x0B, 0x76, 0xA9, 0x54, 0x3A, 0xE7, 0x12,
                 0x9D, 0x68, 0xC3, 0x25, 0x8F, 0x5A, 0x01, 0xBE, 0x73, 0x4C, 0xD9, 0x36, 0x81, 0xEA, 0x17};
        c.Decalage = 0x5B;
        return c;
    }();
    return cle;
}

CleProtection CleProtectionCourante()
{
    std::lock_guard<std::mutex> garde(cleMutex);
    return cleChoisie;
}

void ChoisitCleProtection(const CleProtection& cle)
{
    std::lock_guard<std::mutex> garde(cleMutex);
    cleChoisie = cle;
}

std::optional<CleProtection> LitCleProtection(std::string_view tableMotDePasse, std::string_view tableNom,
                                              std::string_view decalage)
{
    // Starting from the default lets an empty text keep its part of it: when only the name table
    // is given, the password table and the shift stay as they are.
    CleProtection cle = CleProtection::ParDefaut();
    if (!tableMotDePasse.empty() && !LitTable(tableMotDePasse, cle.MotDePasse))
        return std::nullopt;
    if (!tableNom.empty() && !LitTable(tableNom, cle.Nom))
        return std::nullopt;
    if (!decalage.empty()) {
        // A table of one element gives the shift the same range and count checks as the tables.
        std::array<uint8_t, 1> valeur{};
        if (!LitTable(decalage, valeur))
            return std::nullopt;
        cle.Decalage = valeur[0];
    }
    return cle;
}

bool ChoisitCleProtectionProgramme(const std::filesystem::path& dossierProgramme)
{
    const FichierIni ini(dossierProgramme / "zozivezo.INI");
    const auto cle = LitCleProtection(ini.LitTexte(SectionProtection, "PasswordTable", ""),
                                      ini.LitTexte(SectionProtection, "NameTable", ""),
                                      ini.LitTexte(SectionProtection, "VideoShift", ""));
    // One malformed value discards the whole section: the default key is chosen even if the other
    // values read well.
    ChoisitCleProtection(cle.value_or(CleProtection::ParDefaut()));
    return cle.has_value();
}

std::string NomBaseFichier(std::string_view chemin)
{
    std::string_view texte = chemin.substr(0, 300);
    // The dot is cut before the backslash is looked for: "D:\cam\m1.avi" becomes "D:\cam\m1", then
    // "\m1". Writer and reader both come through here, so the stored name and the compared one are
    // cut alike.
    if (const auto point = texte.rfind('.'); point != std::string_view::npos)
        texte = texte.substr(0, point);
    if (const auto barre = texte.rfind('\\'); barre != std::string_view::npos)
        texte = texte.substr(barre);
    return std::string(texte.substr(0, 100));
}

ContenuProtection DebrouilleProtection(const uint8_t* fiche, const CleProtection& cle)
{
    std::array<uint8_t, TailleMotDePasseProtection> motDePasse{};
    std::array<uint8_t, TailleNomProtection> nom{};
    // The cast wraps the difference modulo 256, undoing the writer's sum: with a table value of
    // 10, a clear byte 250 is stored as 4, and 4 - 10 comes back as 250.
    for (std::size_t i = 0; i < motDePasse.size(); ++i)
        motDePasse[i] = static_cast<uint8_t>(fiche[DebutMotDePasseProtection + i] - cle.MotDePasse[i]);
    for (std::size_t i = 0; i < nom.size(); ++i)
        nom[i] = static_cast<uint8_t>(fiche[DebutNomProtection + i] - cle.Nom[i]);
    return {ChampTexte(motDePasse.data(), motDePasse.size()), ChampTexte(nom.data(), nom.size())};
}

std::string BrouilleProtection(std::string_view cheminVideo, std::string_view motDePasse, const CleProtection& cle)
{
    std::string fiche(TailleFichierProtection, '\0');
    std::string texte(cheminVideo);
    // NomBaseFichier splits at backslashes only, so a local path has to be rewritten first.
    std::replace(texte.begin(), texte.end(), '/', '\\');
    const std::string nom = NomBaseFichier(texte);
    for (std::size_t i = 0; i < TailleMotDePasseProtection; ++i) {
        // Past the end of the password the clear byte is 0, so the table value itself is stored
        // and reads back as the NUL that ends the field.
        const uint8_t clair = i < motDePasse.size() ? static_cast<uint8_t>(motDePasse[i]) : 0;
        fiche[DebutMotDePasseProtection + i] = static_cast<char>(clair + cle.MotDePasse[i]);
    }
    for (std::size_t i = 0; i < TailleNomProtection; ++i) {
        const uint8_t clair = i < nom.size() ? static_cast<uint8_t>(nom[i]) : 0;
        fiche[DebutNomProtection + i] = static_cast<char>(clair + cle.Nom[i]);
    }
    return fiche;
}

void DebrouilleVideo(uint8_t* octets, std::size_t longueur, const CleProtection& cle)
{
    // The same shift applies at every position, so a block can start anywhere in the file.
    for (std::size_t i = 0; i < longueur; ++i)
        octets[i] = static_cast<uint8_t>(octets[i] - cle.Decalage);
}

void BrouilleVideo(uint8_t* octets, std::size_t longueur, const CleProtection& cle)
{
    for (std::size_t i = 0; i < longueur; ++i)
        octets[i] = static_cast<uint8_t>(octets[i] + cle.Decalage);
}

int ProtectionMinute(const std::filesystem::path& video, std::string_view motDePasse, const CleProtection& cle)
{
    const std::string texte = CheminTexte(video);
    // Also protects the size() - 3 below, which would wrap round for a shorter path.
    if (texte.size() <= 3)
        return -1;
    const std::string natif = video.string();
    const std::filesystem::path annexe = natif.substr(0, natif.size() - 3) + "mdp";
    std::error_code e;
    if (!std::filesystem::exists(annexe, e))
        return 0;
    const auto fiche = zr8::readFileBytes(annexe);
    // The side file exists at this point, so failing to read it counts as a mismatch and not as an
    // unprotected minute.
    return fiche ? Compare(*fiche, texte, motDePasse, cle) : -1;
}

int ProtectionFichier(std::string_view video, const std::filesystem::path& copie, std::string_view motDePasse,
                      const CleProtection& cle)
{
    const auto fiche = zr8::readFileBytes(copie);
    // Compare would answer -1 for a short record; here it has to be 0, hence the size test before
    // the call.
    if (!fiche || fiche->size() < TailleFichierProtection)
        return 0;
    return Compare(*fiche, video, motDePasse, cle);
}
