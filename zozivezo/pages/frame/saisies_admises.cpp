/*
 * Decides whether typed ports and a chosen name can be saved, and tells the user in one box why
 * not. portSaisi gathers a field's widget, text, caption and bounds; PortsAdmis walks the gathered
 * fields in order, and NomFichierAdmis measures a name. Both show their text through refuse, and
 * their false tells the caller not to go on.
 */
#include "zozivezo/pages/frame/saisies_admises.h"

#include <QLineEdit>

#include "libs/store/langue.h"
#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"

namespace zr8 {

namespace {

void refuse(std::string texte, int numero)
{
    Boite(std::move(texte), Message(18, "Erreur"), BoiteOk, numero);
}

} // namespace

PortSaisi portSaisi(const SaisiePort* champ, const QString& nom)
{
    // The const is cast away because a refusal later gives this widget the focus.
    return {const_cast<SaisiePort*>(champ), champ->text(), nom, champ->minimum(), champ->maximum()};
}

PortSaisi portSaisi(const QLineEdit* champ, const QString& nom, int32_t min, int32_t max)
{
    return {const_cast<QLineEdit*>(champ), champ->text(), nom, min, max};
}

std::string TextePortRefuse(const std::string& nom, int32_t min, int32_t max)
{
    const std::string modele = Message(110, ansi("« %s » : le port doit être un nombre de %d à %d. Rien n'est enregistré."));
    return RemplitTexte(modele, {nom, std::to_string(min), std::to_string(max)});
}

bool PortsAdmis(const std::vector<PortSaisi>& champs)
{
    for (const PortSaisi& p : champs) {
        // A disabled field shows a port the page takes from elsewhere (a camera's), which the
        // user could not correct here.
        if ((p.champ && !p.champ->isEnabled()) || LitPort(p.texte, p.min, p.max))
            continue;
        refuse(TextePortRefuse(depuisQString(p.nom), p.min, p.max), 110);
        // An entry without a widget is still checked; it just has no field to focus.
        if (p.champ)
            p.champ->setFocus();
        return false;
    }
    return true;
}

std::string TexteNomTropLong(const std::string& nom, std::size_t limite)
{
    const std::string modele =
        Message(111, ansi("Le nom « %s » est trop long : %d caractères au plus. Choisissez un fichier ou un dossier au "
                          "nom plus court."));
    return RemplitTexte(modele, {nom, std::to_string(limite)});
}

bool NomFichierAdmis(const std::string& nom, std::size_t limite)
{
    // A name of exactly `limite` bytes passes, and so does an empty one.
    if (nom.size() <= limite)
        return true;
    refuse(TexteNomTropLong(nom, limite), 111);
    return false;
}

} // namespace zr8
