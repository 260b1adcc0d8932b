#include "tools/zozivezo/capture_dialogue_ouvert.h"

#include <QCoreApplication>
#include <QDialog>
#include <cstdio>

#include "tests/support/verif_ecran/verif_capture.h"
#include "zozivezo/pages/frame/execution_modale.h"

bool PrendDialogueOuvert(const std::filesystem::path& fichier, const std::function<void()>& ouvre,
                         const std::function<void(QDialog&)>& saisie)
{
    bool ouvert = false;
    bool ok = false;
    FixeExecuteurModal([&](ClasseFiche, QDialog& dialogue) {
        if (ouvert)
            return int(QDialog::Rejected);
        ouvert = true;
        dialogue.show();
        if (saisie)
            saisie(dialogue);
        QCoreApplication::processEvents();
        ok = zr8::test::SauveFenetreVerifiee(dialogue, fichier);
        dialogue.hide();
        return int(QDialog::Rejected);
    });
    ouvre();
    // The other shots run no dialog.
    FixeExecuteurModal([](ClasseFiche, QDialog&) { return 0; });
    if (!ouvert)
        std::fprintf(stderr, "%s: the button opened no dialog\n", fichier.filename().c_str());
    return ouvert && ok;
}
