#include "viewer/shell/donnees/rejeu_mesures.h"

#include <fstream>

#include "platform/numbers.h"
#include "libs/recordings/fichier_minute.h"
#include "libs/recordings/genres_transfert.h"
#include "viewer/shell/donnees/lignes_mesures.h"

namespace {

constexpr std::size_t ResteMinRecordMesures = 13;
constexpr std::size_t LongueurMinRecordMesures = 7; // line end included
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
    : voie_(voie), donnees_(std::move(donnees)), diffuse_(std::move(diffuse))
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

std::string FamilleMesures::CheminMinute(std::string_view racine, const PositionLecture& position) const
{
    return NomMinuteLecture(racine, position.DateMagneto, position.Heure, position.Minute, ".msr");
}

int FamilleMesures::GenreTransfert() const
{
    return TransfertMesures;
}

ElementRejeu FamilleMesures::Element(std::string_view fichier, std::size_t p) const
{
    ElementRejeu element;
    if (p + ResteMinRecordMesures > fichier.size())
        return element;
    const auto fin = fichier.find('\n', p);
    if (fin == std::string_view::npos)
        return element;
    element.suivant = fin + 1;
    std::string_view record = fichier.substr(p, fin - p);
    if (!record.empty() && record.back() == '\r')
        record.remove_suffix(1);
    const auto lu = element.suivant - p < LongueurMinRecordMesures ? std::nullopt : LitRecordMesure(record);
    if (!lu) {
        element.genre = ElementRejeu::Genre::Saute;
        return element;
    }
    element.genre = ElementRejeu::Genre::Record;
    element.temps = lu->temps;
    element.contenu = record;
    return element;
}

bool FamilleMesures::Remet(const ElementRejeu& element)
{
    const auto lu = LitRecordMesure(element.contenu);
    if (!lu)
        return false;
    compteur_ = compteur_ >= CompteurMesuresMax ? 0 : compteur_ + 1;
    if (Ecrit(CheminMesuresLecture(donnees_, voie_, compteur_), ContenuMesuresLecture(camera_, lu->ligne, lu->texte)) &&
        diffuse_)
        diffuse_(MessageZr8::MAG_MESURES, 0, static_cast<uint32_t>(compteur_));
    return true;
}
