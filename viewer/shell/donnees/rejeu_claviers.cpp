/*
 * Gives the minute replay its keypad part: the access points a pane serves, the time of each
 * record and the hand-over of an event. CopieLiens must come before PrepareService, which turns
 * the copied links into the list of served names. A record is parsed once to find its time and
 * again on delivery, where its name is looked up in that list.
 */
#include "viewer/shell/donnees/rejeu_claviers.h"

#include <algorithm>
#include <cstring>

#include "platform/numbers.h"
#include "libs/recordings/genres_transfert.h"
#include "libs/store/fichier_atomique.h"

namespace {

constexpr std::size_t ChiffresTemps = 6;
constexpr std::size_t DebutChamps = 7; // after the time and one separator

int NombreLiens(const LiensAcces& liens)
{
    // Keeps the loops within MaxLiensCamera entries whatever count the record holds.
    return std::clamp(liens.NombreAcces, 0, MaxLiensCamera);
}

std::string NomLien(const LienAcces& lien)
{
    // A name that fills its whole field has no NUL, so the length search is bounded.
    return std::string(lien.NomAcces, ::strnlen(lien.NomAcces, LongueurNomAcces));
}

bool Lie(const LiensAcces& liens, const std::string& nom)
{
    for (int i = 0; i < NombreLiens(liens); ++i)
        if (NomLien(liens.Acces[i]) == nom)
            return true;
    return false;
}

} // namespace

ReglagesClaviers& ReglagesClaviersVisu()
{
    static ReglagesClaviers reglages;
    return reglages;
}

std::optional<RecordClavier> LitRecordClavier(std::string_view record)
{
    // A shorter record would make substr throw; one of exactly 7 characters leaves an empty text
    // for the field reader.
    if (record.size() < DebutChamps)
        return std::nullopt;
    const auto evenement = LitChampsClavier(record.substr(DebutChamps));
    if (!evenement)
        return std::nullopt;
    // The time is characters 0 to 5; character 6 is skipped whatever it is.
    return RecordClavier{zr8::atol32(record.substr(0, ChiffresTemps)), *evenement};
}

FamilleClaviers::FamilleClaviers(int voie, std::filesystem::path donnees, DiffuseurDonnees diffuse)
    : FamilleRejeu(".axc", TransfertClavier), voie_(voie), donnees_(std::move(donnees)), diffuse_(std::move(diffuse))
{
}

bool FamilleClaviers::VoieLiee(const FicheVoie& fiche) const
{
    return NombreLiens(fiche.LiensAcces) > 0;
}

void FamilleClaviers::CopieLiens(const FicheVoie& fiche)
{
    liens_ = fiche.LiensAcces;
}

bool FamilleClaviers::AccesDejaPris(const std::string& nom) const
{
    return RejeuMinute::ServieAvant(voie_, [&nom](const FicheVoie& f) { return Lie(f.LiensAcces, nom); });
}

bool FamilleClaviers::PrepareService()
{
    // Rebuilt from nothing on each call, so names from earlier links do not linger.
    NomsAcces.clear();
    for (int i = 0; i < NombreLiens(liens_) && NbAcces() < MaxLiensCamera; ++i) {
        const std::string nom = NomLien(liens_.Acces[i]);
        if (!AccesDejaPris(nom))
            NomsAcces.push_back(nom);
    }
    return !NomsAcces.empty();
}

ElementRejeu FamilleClaviers::Element(std::string_view fichier, std::size_t p) const
{
    return ElementLigne(fichier, p, FinLigne::CRLF, [](std::string_view record) -> std::optional<int32_t> {
        const auto lu = LitRecordClavier(record);
        // A record that cannot be parsed yields no time.
        return lu ? std::optional<int32_t>(lu->temps) : std::nullopt;
    });
}

bool FamilleClaviers::Remet(const ElementRejeu& element)
{
    const auto lu = LitRecordClavier(element.contenu);
    // Names must match exactly, and a point left to a lower pane is refused here because it never
    // entered the list.
    if (!lu || std::find(NomsAcces.begin(), NomsAcces.end(), lu->evenement.Nom) == NomsAcces.end())
        return false;
    // The message carries no data, so it is sent only once the file holds the new event. The
    // result is true either way: it tells that the event was for a served point.
    if (RemplaceFichier(CheminClavierLecture(donnees_), LigneClavierLecture(lu->evenement)) && diffuse_)
        diffuse_(MessageZr8::MAG_CLAVIER, 0, 0);
    return true;
}
