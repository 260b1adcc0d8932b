/*
 * Supplies the picker that sets up the printer: a static one showing the Qt print dialog, unless
 * another has been installed.
 */
#include "viewer/base/impression_choix.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

class DialogueImpression final : public ChoixImprimante {
public:
    bool choisit(QPrinter& imprimante, QWidget* fenetre) override
    {
        QPrintDialog dialogue(&imprimante, fenetre);
        return dialogue.exec() == QDialog::Accepted;
    }
};

DialogueImpression dialogueSysteme;
ChoixImprimante* choixInstalle = nullptr;

} // namespace

ChoixImprimante& choixImprimante()
{
    return choixInstalle ? *choixInstalle : dialogueSysteme;
}

// Only the pointer is kept, so the picker must outlive its use here.
void setChoixImprimante(ChoixImprimante* choix)
{
    choixInstalle = choix;
}
