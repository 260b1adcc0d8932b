#pragma once
// A dialog pictured as the program opens it: through the button of a page shown in the window,
// the dialog run by the pages' modal runner.
#include <filesystem>
#include <functional>

class QDialog;

// Runs `ouvre` (a page's click handler); the first dialog it runs modally is shown, given what
// the user would type there (`saisie`, optional), saved to `fichier` and checked on screen
// (SauveFenetreVerifiee), then cancelled. False when no dialog opened or the save or the check
// failed.
bool PrendDialogueOuvert(const std::filesystem::path& fichier, const std::function<void()>& ouvre,
                         const std::function<void(QDialog&)>& saisie = {});
