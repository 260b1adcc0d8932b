#pragma once
// A dialog pictured as the program opens it: through the button of a page shown in the window,
// the dialog run by the pages' modal runner.
#include <filesystem>
#include <functional>
#include <vector>

class QDialog;

// One dialog of a shot: what the user types there before the picture (`saisie`, optional), the
// picture's file, and what the user clicks there after it (`suite`, optional: a button that opens
// the next dialog of the shot).
struct DialogueAPrendre {
    std::filesystem::path fichier;
    std::function<void(QDialog&)> saisie;
    std::function<void(QDialog&)> suite;
};

// Runs `ouvre` (a page's click handler); the dialogs it runs modally, in turn, are shown, given
// their `saisie`, saved to their file and checked on screen (SauveFenetreVerifiee), given their
// `suite`, then cancelled; dialogs past the list are cancelled unseen. False when one of the
// list did not open or its save or check failed.
bool PrendDialoguesOuverts(const std::function<void()>& ouvre, const std::vector<DialogueAPrendre>& dialogues);

// The same for one dialog.
bool PrendDialogueOuvert(const std::filesystem::path& fichier, const std::function<void()>& ouvre,
                         const std::function<void(QDialog&)>& saisie = {});
