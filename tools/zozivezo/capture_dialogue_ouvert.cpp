/*
 * Installs an executor that pictures the dialogs in place of running them, calls the page's
 * handler, then installs one that returns 0 without showing anything. The handler blocks in that
 * executor as it would in a real dialog, so the pictures exist once `ouvre` returns.
 */
#include "tools/zozivezo/capture_dialogue_ouvert.h"

#include <QCoreApplication>
#include <QDialog>
#include <cstdio>

#include "tests/support/verif_ecran/verif_capture.h"
#include "zozivezo/pages/frame/execution_modale.h"

bool PrendDialoguesOuverts(const std::function<void()>& ouvre, const std::vector<DialogueAPrendre>& dialogues)
{
    std::size_t vus = 0;
    bool ok = true;
    FixeExecuteurModal([&](ClasseFiche, QDialog& dialogue) {
        if (vus >= dialogues.size())
            return int(QDialog::Rejected);
        // Advanced before `suite` runs: a dialog opened from there re-enters this executor and
        // must find the next entry.
        const DialogueAPrendre& d = dialogues[vus++];
        dialogue.show();
        if (d.saisie)
            d.saisie(dialogue);
        QCoreApplication::processEvents();
        ok &= zr8::test::SauveFenetreVerifiee(dialogue, d.fichier);
        if (d.suite)
            d.suite(dialogue);
        dialogue.hide();
        return int(QDialog::Rejected);
    });
    ouvre();
    // The other shots run no dialog.
    FixeExecuteurModal([](ClasseFiche, QDialog&) { return 0; });
    for (std::size_t i = vus; i < dialogues.size(); ++i)
        std::fprintf(stderr, "%s: the dialog did not open\n", dialogues[i].fichier.filename().c_str());
    // Two dialogs listed and one opened gives 1 == 2, so false even if its picture was saved.
    return ok && vus == dialogues.size();
}

bool PrendDialogueOuvert(const std::filesystem::path& fichier, const std::function<void()>& ouvre,
                         const std::function<void(QDialog&)>& saisie)
{
    return PrendDialoguesOuverts(ouvre, {{fichier, saisie, {}}});
}
