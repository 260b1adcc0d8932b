/*
 * Parses the text records of a measures side file and plugs them into the minute replay. The
 * replay loop asks for the element at an offset, waits for its time, then has it handed over. A
 * record is parsed twice, in Element for its time and in Remet for its line number and text,
 * because an element carries only a view of the raw line. The message with the counter is sent
 * only after the file of that number has been written.
 */
#include "viewer/shell/donnees/rejeu_mesures.h"

#include <fstream>

#include "platform/numbers.h"
#include "libs/recordings/genres_transfert.h"
#include "viewer/shell/donnees/lignes_mesures.h"

namespace {

constexpr std::size_t ChiffresTempsMesures = 6;

// Each line has a file name of its own, read only once the message announcing it arrives: a plain
// write is enough.
bool Ecrit(const std::filesystem::path& fichier, const std::string& contenu)
{
    std::ofstream sortie(fichier, std::ios::binary | std::ios::trunc);
    sortie.write(contenu.data(), static_cast<std::streamsize>(contenu.size()));
    sortie.close();
    return !sortie.fail();
}

} // namespace

ReglagesMesures& ReglagesMesuresVisu()
{
    static ReglagesMesures reglages;
    return reglages;
}

std::optional<RecordMesure> LitRecordMesure(std::string_view record)
{
    const auto premier = record.find(';', ChiffresTempsMesures);
    const auto numero = premier == std::string_view::npos ? premier : record.find(';', premier + 1);
    if (record.size() < ChiffresTempsMesures || numero == std::string_view::npos)
        return std::nullopt;
    RecordMesure r;
    r.temps = zr8::atol32(record.substr(0, ChiffresTempsMesures));
    r.ligne = zr8::atol32(record.substr(premier + 1, numero - premier - 1).substr(0, LongueurNumeroLigne));
    // This return comes before the search for the third ';', so a record with a line number of 0
    // or below needs only two.
    if (r.ligne <= 0) {
        r.texte.assign(1, ' ');
        return r;
    }
    const auto fin = record.find(';', numero + 1);
    if (fin == std::string_view::npos)
        return std::nullopt;
    r.texte = record.substr(numero + 1, fin - numero - 1).substr(0, LongueurTexteRecordMesure);
    return r;
}

FamilleMesures::FamilleMesures(int voie, std::filesystem::path donnees, DiffuseurDonnees diffuse)
    : FamilleRejeu(".msr", TransfertMesures), voie_(voie), donnees_(std::move(donnees)), diffuse_(std::move(diffuse))
{
}

bool FamilleMesures::VoieLiee(const FicheVoie& fiche) const
{
    return fiche.MesuresLiees > 0;
}

void FamilleMesures::CopieLiens(const FicheVoie& fiche)
{
    camera_ = fiche.NumeroCamera;
    mesures_ = fiche.MesuresLiees;
}

bool FamilleMesures::PrepareService()
{
    return mesures_ > 0;
}

ElementRejeu FamilleMesures::Element(std::string_view fichier, std::size_t p) const
{
    return ElementLigne(fichier, p, FinLigne::LF, [](std::string_view record) -> std::optional<int32_t> {
        const auto lu = LitRecordMesure(record);
        return lu ? std::optional<int32_t>(lu->temps) : std::nullopt;
    });
}

bool FamilleMesures::Remet(const ElementRejeu& element)
{
    const auto lu = LitRecordMesure(element.contenu);
    if (!lu)
        return false;
    // The number is used up even when the write then fails.
    compteur_ = compteur_ >= CompteurMesuresMax ? 0 : compteur_ + 1;
    if (Ecrit(CheminMesuresLecture(donnees_, voie_, compteur_), ContenuMesuresLecture(camera_, lu->ligne, lu->texte)) &&
        diffuse_)
        diffuse_(MessageZr8::MAG_MESURES, 0, static_cast<uint32_t>(compteur_));
    return true;
}
