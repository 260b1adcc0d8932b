#pragma once
// The settings program's journeys: its entry run by the journey driver on a fresh copy of the demo
// data (the demo configuration, its recorder's ports of the test's own: the program's "Reload"
// reaches no user's recorder), with the shipped language file and the mailer beside it, and its
// questions in its own skinned boxes.
#include <QString>
#include <functional>
#include <memory>

#include "support/parcours/parcours.h"

class QApplication;
class TD_LibellesES;
class TFormReglage;

namespace parcours_reglages {

class Reglages {
public:
    Reglages();
    ~Reglages();
    // The root is ready and the application exists.
    bool Pret() const { return pret_; }
    zr8::test::Parcours& P() { return p_; }

    // Starts the program; `journee` gets it once its window shows with nothing modal over it. At
    // the journey's end the window closes without a question, unless the journey ended the
    // program. Each start begins as a new process would, without the previous one's state.
    int Lance(const std::function<void()>& journee);

    // --- What the user sees (asked on the program's thread) ---
    static TFormReglage* Fenetre();
    // The settings window's title (asked from the journey).
    QString Titre();
    // The tree's labels, in order.
    static QStringList Arbre();
    // The text the field found by its caption shows.
    QString Champ(const QString& libelle);
    // Waits for a box that reads `texte` (part of it) and clicks `reponse` in it.
    bool Repond(const QString& texte, const QString& reponse);
    // Clicks the button `reponse` of the open box.
    bool CliqueReponse(const QString& reponse);

private:
    zr8::test::Parcours p_;
    std::unique_ptr<QApplication> application_;
    bool pret_ = false;
};

// A camera renamed on its page and saved there: the storage question says the folder follows at
// the next send, and the tree shows the new label.
void RenommeCamera(Reglages& r, const QString& ancien, const QString& nouveau);
// Fichier > Envoyer la configuration, confirmed: the files are written.
void Envoie(Reglages& r);
// The window closed with "Quitter sans enregistrer", confirmed: the program ends.
void QuitteSansEnregistrer(Reglages& r);
// The input/output labels dialog when it shows (program's thread).
TD_LibellesES* DialogueLibellesES();

} // namespace parcours_reglages
