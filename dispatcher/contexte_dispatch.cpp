#include "dispatcher/contexte_dispatch.h"

#include "libs/store/journal_programme.h"
#include "libs/store/texte_visible.h"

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
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(generateur_);
}

void ContexteDispatch::NoteJournal(const std::string& texte)
{
    notesJournal_ += (notesJournal_.empty() ? "" : " ; ") + texte;
}

void ContexteDispatch::EcritNotesJournal()
{
    if (notesJournal_.empty())
        return;
    EcritJournal(TexteVisible(notesJournal_));
    notesJournal_.clear();
}
