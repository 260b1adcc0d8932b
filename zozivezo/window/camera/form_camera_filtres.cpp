// The camera page's text filters: the label in upper case without blanks or the ten characters
// a file name cannot hold, the address without colons, the storage folders in lower case.
#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "controls/shell/saisies_cp1252.h"
#include "platform/qt/texte_qt.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/camera/filtres_camera.h"
#include "zozivezo/window/camera/form_camera.h"

namespace {

// Runs a handler on the events of one control; a handler returning true eats the event.
class FiltreEvenements final : public QObject {
public:
    FiltreEvenements(QObject* cible, std::function<bool(QEvent&)> gestionnaire)
        : QObject(cible), gestionnaire_(std::move(gestionnaire))
    {
        cible->installEventFilter(this);
    }
    bool eventFilter(QObject* /*objet*/, QEvent* evenement) override { return gestionnaire_(*evenement); }

private:
    std::function<bool(QEvent&)> gestionnaire_;
};

QKeyEvent* frappe(QEvent& e) { return e.type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(&e) : nullptr; }

// A typed character: its text when it is one printable character.
QString caractereTape(const QKeyEvent& touche)
{
    const QString t = touche.text();
    return t.size() == 1 && t.at(0).isPrint() ? t : QString();
}

// Puts the filtered text back, keeping the caret where it was.
void remplaceTexte(QLineEdit* edit, const QString& texte)
{
    const int curseur = edit->cursorPosition();
    const QSignalBlocker bloque(edit);
    edit->setText(texte);
    edit->setCursorPosition(std::min(curseur, int(texte.size())));
}

} // namespace

void TFormCamera::connecteFiltres()
{
    SonAvertissement = [] { QApplication::beep(); };
    new FiltreEvenements(EditLibelle, [this](QEvent& e) { return frappe(e) && EditLibelleKeyPress(*frappe(e)); });
    new FiltreEvenements(EditAdresseIp, [this](QEvent& e) { return frappe(e) && EditAdresseIpKeyPress(*frappe(e)); });
    connect(EditLibelle, &QLineEdit::textChanged, this, [this] { EditLibelleChange(); });
    connect(EditAdresseIp, &QLineEdit::textChanged, this, [this] { EditAdresseIpChange(); });
}

bool TFormCamera::EditLibelleKeyPress(QKeyEvent& touche)
{
    const QString tape = caractereTape(touche);
    if (tape.isEmpty() || EditLibelle->isReadOnly())
        return false;
    QString filtre = zr8::majusculesFichiers(tape);
    const char16_t c = tape.at(0).unicode();
    if (c < 0x80 && CaracteresInterditsLibelle.find(char(c)) != std::string_view::npos)
        filtre = QStringLiteral(" ");
    if (filtre == tape)
        return false;
    EditLibelle->insert(filtre);
    return true;
}

void TFormCamera::EditLibelleChange()
{
    // A character the files cannot hold would become "?", then a blank: it is refused instead,
    // and the label goes back to what it was.
    if (PanelFenetreSaisie->isEnabledTo(this) && !zr8::TexteEnregistrable(EditLibelle->text(), LabelLibelle->text())) {
        remplaceTexte(EditLibelle, zr8::versQString(LibellePrecedent));
        VerifieModifications();
        return;
    }
    if (PanelFenetreSaisie->isEnabledTo(this)) {
        const LibelleFiltre filtre = FiltreLibelle(zr8::depuisQString(zr8::majusculesFichiers(EditLibelle->text())));
        if (filtre.caracteresRemplaces && SonAvertissement)
            SonAvertissement();
        const QString texte = zr8::versQString(filtre.texte);
        if (texte != EditLibelle->text())
            remplaceTexte(EditLibelle, texte);
        RecalculeCheminStockage();
        RecalculeCheminVignette();
        VerifieModifications();
    }
    LibellePrecedent = zr8::depuisQString(EditLibelle->text());
}

bool TFormCamera::EditAdresseIpKeyPress(const QKeyEvent& touche) { return caractereTape(touche) == QStringLiteral(":"); }

void TFormCamera::EditAdresseIpChange()
{
    if (!PanelFenetreSaisie->isEnabledTo(this))
        return;
    bool retire = false;
    const std::string adresse = FiltreAdresse(zr8::depuisQString(EditAdresseIp->text()), retire);
    if (retire) {
        if (SonAvertissement)
            SonAvertissement();
        remplaceTexte(EditAdresseIp, zr8::versQString(adresse));
    }
    VerifieModifications();
}
