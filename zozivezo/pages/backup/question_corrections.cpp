/*
 * Composes the confirmation text of a restore from two independent blocks, the repairs counted by
 * a trial load and the folder renamings, then closes it with a question. A block with nothing to
 * report is an empty string, and the final assembly relies on that to pick the separators and the
 * wording of the question. The wording is looked up by message number, with a French default
 * passed along.
 */
#include "zozivezo/pages/backup/question_corrections.h"

#include "libs/store/langue.h"
#include "platform/cp1252.h"

namespace {

// PremierMessageGroupe is a base: group g uses message 135 + g, so the groups and their messages
// must keep the same order.
constexpr int MessageIntroduction = 131, MessageCamerasAbsentes = 132, MessageReferences = 133,
              MessageQuestion = 134, PremierMessageGroupe = 135, MessageDossiers = 112, MessageQuestionSeule = 113;

std::string message(int numero, const char* defaut) { return Message(numero, zr8::ansi(defaut)); }

std::string listeCameras(const ValeursChargement& r)
{
    std::string liste;
    for (int32_t id : r.CamerasAbsentes)
        liste += (liste.empty() ? "" : ", ") + std::to_string(id);
    return liste;
}

// Groups with a zero count are skipped: counts 0, 3, 1 give the second name with 3, then the third
// with 1.
std::string listeGroupes(const ValeursChargement& r)
{
    std::string liste;
    for (int g = 0; g < NbGroupesIntegrite; ++g) {
        const int32_t n = r.CorrectionsIntegrite[std::size_t(g)];
        if (n > 0)
            liste += (liste.empty() ? "" : ", ") + message(PremierMessageGroupe + g, NomGroupeIntegrite(g)) + " " +
                     std::to_string(n);
    }
    return liste;
}

// The lines of the repairs; empty without any.
std::string lignesCorrections(const ValeursChargement& r)
{
    // The total alone decides: at zero the block stays empty, whatever CamerasAbsentes holds.
    const int32_t total = r.TotalCorrections();
    if (total == 0)
        return {};
    std::string texte = message(MessageIntroduction, "La configuration de cette sauvegarde n'est pas cohérente : "
                                                     "son chargement la corrigera ainsi :");
    if (!r.CamerasAbsentes.empty())
        texte += "\r\n" + RemplitTexte(message(MessageCamerasAbsentes, "Caméras citées mais absentes : %d (numéros %s)"),
                                       {std::to_string(r.CamerasAbsentes.size()), listeCameras(r)});
    return texte + "\r\n" + RemplitTexte(message(MessageReferences, "Références retirées : %d (%s)"),
                                         {std::to_string(total), listeGroupes(r)});
}

// The folder changes, one a line after the text that introduces them; empty without any.
std::string lignesDossiers(const std::vector<RenommageDossier>& dossiers)
{
    if (dossiers.empty())
        return {};
    std::string texte = message(MessageDossiers, "L'enregistreur renommera ces dossiers d'enregistrement :");
    for (const RenommageDossier& d : dossiers)
        texte += "\r\n" + d.ancien + " -> " + d.nouveau;
    return texte;
}

} // namespace

std::string QuestionRestauration(const ValeursChargement& r, const std::vector<RenommageDossier>& dossiers)
{
    const std::string corrections = lignesCorrections(r);
    const std::string renommages = lignesDossiers(dossiers);
    if (corrections.empty() && renommages.empty())
        return {};
    // "Avec ces corrections" only makes sense under a list of repairs, so renamings alone get the
    // shorter question.
    const std::string question = corrections.empty()
                                     ? message(MessageQuestionSeule, "Restaurer ? Non : rien n'est changé.")
                                     : message(MessageQuestion, "Restaurer avec ces corrections ? Non : rien n'est changé.");
    // The single line break is added only between two filled blocks; the blank line always
    // precedes the question.
    return corrections + (corrections.empty() || renommages.empty() ? "" : "\r\n") + renommages + "\r\n\r\n" +
           question;
}
