/*
 * Gives the minute replay its cash-register part: which registers the pane serves, how the side
 * file splits into records, and how a record is handed over. CopieLiens must come before
 * PrepareService, which builds the served list from that copy. With `leo_` set, each record's body
 * starts with its register code, checked against the list; otherwise the code is the one Debut
 * took from the pane's first link.
 */
#include "viewer/shell/donnees/rejeu_caisses.h"

#include <algorithm>

#include "platform/numbers.h"
#include "libs/recordings/fichiers_annexes.h"
#include "libs/recordings/genres_transfert.h"
#include "viewer/shell/donnees/fichiers_tickets.h"
#include "viewer/shell/donnees/ticket_caisse.h"
#include "libs/store/fichier_atomique.h"

namespace {

int NombreLiensRejeuCaisses(const LiensCaisses& liens)
{
    // Bounds the loops over the links whatever count the record holds; a negative count means no
    // link.
    return std::clamp(liens.NombreCaisses, 0, MaxLiensCamera);
}

bool LieRejeuCaisses(const LiensCaisses& liens, int32_t code)
{
    for (int i = 0; i < NombreLiensRejeuCaisses(liens); ++i)
        if (liens.Caisses[i].CodeCaisse == code)
            return true;
    return false;
}

} // namespace

ReglagesCaisses& ReglagesCaissesVisu()
{
    static ReglagesCaisses reglages;
    return reglages;
}

FamilleCaisses::FamilleCaisses(int voie, bool leo, std::filesystem::path donnees, DiffuseurDonnees diffuse)
    : FamilleRejeu(leo ? ".cai" : ".str", TransfertCaisse), voie_(voie), leo_(leo), donnees_(std::move(donnees)),
      diffuse_(std::move(diffuse))
{
}

void FamilleCaisses::Debut(const FicheVoie& fiche)
{
    codeGenre2_ = NombreLiensRejeuCaisses(fiche.LiensCaisses) > 0 ? fiche.LiensCaisses.Caisses[0].CodeCaisse : 0;
}

bool FamilleCaisses::VoieLiee(const FicheVoie& fiche) const
{
    return NombreLiensRejeuCaisses(fiche.LiensCaisses) > 0;
}

void FamilleCaisses::CopieLiens(const FicheVoie& fiche)
{
    liens_ = fiche.LiensCaisses;
}

bool FamilleCaisses::PrepareService()
{
    servies_.clear();
    for (int i = 0; i < NombreLiensRejeuCaisses(liens_) && static_cast<int>(servies_.size()) < MaxCaissesServies; ++i) {
        const int32_t code = liens_.Caisses[i].CodeCaisse;
        if (!RejeuMinute::ServieAvant(voie_, [code](const FicheVoie& f) { return LieRejeuCaisses(f.LiensCaisses, code); }))
            servies_.push_back(code);
    }
    // Without `leo_` the list only decides this result, since Remet then looks no code up in it.
    return !servies_.empty();
}

ElementRejeu FamilleCaisses::Element(std::string_view fichier, std::size_t p) const
{
    ElementRejeu element;
    // A header with no byte after it is not parsed.
    if (p + EnteteRecordTicket >= fichier.size())
        return element;
    const EnteteTicket entete = *LitEnteteTicket(fichier, p);
    element.temps = entete.temps;
    if (entete.longueur <= 0) {
        element.genre = ElementRejeu::Genre::Saute;
        // No body to step over, so the next record starts right after this header.
        element.suivant = p + EnteteRecordTicket;
        return element;
    }
    const auto n = static_cast<std::size_t>(entete.longueur);
    // Compared by subtraction, which cannot wrap because of the first test, rather than by adding
    // a length taken from the file.
    if (n > fichier.size() - p - EnteteRecordTicket)
        return element; // a truncated last record drops the rest of the file
    element.suivant = p + EnteteRecordTicket + n;
    // `suivant` is already set, so a record too short to use is stepped over whole, body included.
    if (entete.longueur < LongueurMinRecordCaisse) {
        element.genre = ElementRejeu::Genre::Saute;
        return element;
    }
    element.genre = ElementRejeu::Genre::Record;
    // For a length of 40, `leo_` passes on the 40 bytes alone; the other layout keeps the header
    // in front of them.
    element.contenu = leo_ ? fichier.substr(p + EnteteRecordTicket, n) : fichier.substr(p, EnteteRecordTicket + n);
    return element;
}

bool FamilleCaisses::Servie(int32_t code) const
{
    return std::find(servies_.begin(), servies_.end(), code) != servies_.end();
}

bool FamilleCaisses::Remet(const ElementRejeu& element)
{
    int32_t code = codeGenre2_;
    std::string contenu(element.contenu);
    if (leo_) {
        // The code is the first six characters of the body; for an unserved one nothing is written
        // or announced.
        code = zr8::atol32(element.contenu.substr(0, 6));
        if (!Servie(code))
            return false;
        contenu += SeparateurTicket;
    }
    // The file goes first, since the message carries only the register code and not the ticket.
    RemplaceFichier(CheminTicketLecture(donnees_, code), contenu);
    if (diffuse_)
        diffuse_(MessageZr8::MAG_CAISSES, static_cast<uint32_t>(code), 0);
    return true;
}
