/*
 * Turns a discovered camera into one fixed-width text line and reads its fields back by character
 * position. Padding or cutting each text to 20 characters, with one blank between, is what puts
 * the columns at 0, 21, 42, 63 and 84, so the writer and the offsets must change together. The
 * brand family and the duplicate checks work from those columns alone, not from the original
 * structure.
 */
#include "zozivezo/window/decouverte/ligne_camera.h"

#include "platform/numbers.h"

namespace {

// A text of at most 20 characters (up to its first NUL), padded with blanks to 20.
std::string Case20(std::string_view texte)
{
    texte = texte.substr(0, texte.find('\0'));
    std::string c(texte.substr(0, 20));
    c.resize(20, ' ');
    return c;
}

bool Contient(std::string_view texte, std::string_view mot)
{
    return texte.find(mot) != std::string_view::npos;
}

} // namespace

std::string LigneCameraTrouvee(const CameraTrouvee& camera)
{
    return Case20(camera.marque) + ' ' + Case20(camera.modele) + ' ' + Case20(camera.mac) + ' ' + Case20(camera.ip)
        + ' ' + std::to_string(camera.port);
}

std::string Colonne(std::string_view ligne, std::size_t debut)
{
    // substr throws when its start lies past the end, so a short line has to be answered with an
    // empty column here.
    if (debut >= ligne.size())
        return {};
    return std::string(ligne.substr(debut, 20));
}

std::string ColonneCoupee(std::string_view ligne, std::size_t debut)
{
    std::string c = Colonne(ligne, debut);
    const std::size_t blanc = c.find(' ');
    if (blanc != std::string::npos)
        c.resize(blanc);
    return c;
}

std::string ColonneSansBlancs(std::string_view ligne, std::size_t debut)
{
    std::string c = Colonne(ligne, debut);
    SupprimeBlancsFin(c);
    return c;
}

int32_t PortLigne(std::string_view ligne)
{
    return ligne.size() > ColonnePort ? zr8::atol32(ligne.substr(ColonnePort)) : 0;
}

void SupprimeBlancsFin(std::string& texte)
{
    const std::size_t fin = texte.find_last_not_of(' ');
    texte.resize(fin == std::string::npos ? 0 : fin + 1);
}

// Brand words are searched anywhere in the brand column, with case respected, and the first match
// wins. The model is looked at last: a "Kelvaro" line whose model is exactly "ZEL-K41IR" gives 5,
// the same family as "DAHUA".
int FamilleMarque(std::string_view ligne, bool marqueBrenvik)
{
    const std::string marque = Colonne(ligne, ColonneMarque);
    static constexpr struct {
        const char* mot;
        int famille;
    } marques[] = {{"Qihan", 6}, {"Huatu", 7}, {"DAHUA", 5}, {"Dynlan", 4}, {"Axis", 2}, {"Sony", 3}, {"Uniview", 8}};
    for (const auto& m : marques)
        if (Contient(marque, m.mot))
            return m.famille;
    if (marqueBrenvik && Contient(marque, "Brenvik"))
        return 1;
    const std::string modele = ColonneSansBlancs(ligne, ColonneModele);
    for (const char* m : {"ZEL-K41IR", "ZEL-K43IR", "ZEL-K5501", "ZEL-K5502", "ZEL-K5808"})
        if (modele == m)
            return 5;
    return 0;
}

bool CameraDejaListee(const std::vector<std::string>& lignes, std::string_view mac)
{
    for (const std::string& ligne : lignes)
        if (ColonneCoupee(ligne, ColonneMac) == mac)
            return true;
    return false;
}

bool VerifieConflitsIP(const std::vector<std::string>& lignes)
{
    // Each pair is compared once. Two lines with blank IP columns also count as a conflict, since
    // both are cut to "".
    for (std::size_t i = 0; i < lignes.size(); ++i)
        for (std::size_t j = i + 1; j < lignes.size(); ++j)
            if (ColonneCoupee(lignes[i], ColonneIp) == ColonneCoupee(lignes[j], ColonneIp))
                return true;
    return false;
}
