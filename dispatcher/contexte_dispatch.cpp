/*
 * Gives the handlers their means of posting, waiting and drawing random numbers, and gathers the
 * journal notes of one datagram. Handlers add notes while it is routed; EcritNotesJournal then
 * joins them into one line and resets the flags for the next datagram.
 */
#include "dispatcher/contexte_dispatch.h"

#include "libs/store/journal_programme.h"
#include "libs/store/texte_visible.h"

// The state, poster, ids and clock are held by reference and must outlive this object.
ContexteDispatch::ContexteDispatch(EtatDispatch& etat, Diffuseur& diffuseur, const IdsMessages& ids,
                                   zr8::Clock& horloge, uint32_t graineAleatoire)
    : etat(etat), diffuseur_(diffuseur), ids_(ids), horloge_(horloge), generateur_(graineAleatoire)
{
}

void ContexteDispatch::Diffuse(MessageZr8 message, uint32_t wParam, uint32_t lParam)
{
    diffuseur_.DiffuseMessage(ids_[message], wParam, lParam);
}

void ContexteDispatch::Attend(int64_t ms)
{
    horloge_.sleepMs(ms);
}

int32_t ContexteDispatch::NombreAleatoire(int32_t n)
{
    // The distribution needs a lower bound no greater than the upper one, and n - 1 would be -1
    // for 0.
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(generateur_);
}

void ContexteDispatch::NoteJournal(const std::string& texte)
{
    notesJournal_ += (notesJournal_.empty() ? "" : " ; ") + texte;
}

void ContexteDispatch::NoteForme(std::string_view motCle, std::string_view raison)
{
    // The keyword is cut at its ";", so "NETIO;" is noted as "NETIO".
    if (formeSignalee_)
        NoteDatagrammeIgnore(std::string(motCle.substr(0, motCle.find(';'))) + " ignor\xE9 : " + std::string(raison));
}

void ContexteDispatch::NoteDatagrammeIgnore(const std::string& raison)
{
    NoteJournal(raison);
    formeNotee_ = true;
}

void ContexteDispatch::EcritNotesJournal(std::string_view datagramme)
{
    // Only a noted form problem adds the quote; it must come before the line is written and the
    // flags are cleared.
    if (formeNotee_)
        notesJournal_ += " ; datagramme " + TexteCite(datagramme, LargeurDatagrammeCite);
    if (!notesJournal_.empty())
        EcritJournal(TexteVisible(notesJournal_));
    notesJournal_.clear();
    formeNotee_ = false;
    formeSignalee_ = true;
}

std::string TexteCite(std::string_view texte, std::size_t largeur)
{
    std::string cite = "\"" + std::string(texte.substr(0, largeur));
    if (texte.size() <= largeur)
        return cite + "\"";
    return cite + "...\" (" + std::to_string(texte.size()) + " caract\xE8res)";
}
