/*
 * Lets the user pick a plan image and brings it into the plans folder. ChoisitImage runs the
 * dialog through a replaceable function, and RapatrieImage then checks the name, copies the file
 * if needed and loads it from its final place. Each failure gives nullopt.
 */
#include "zozivezo/pages/plans/choix_image.h"

#include <QFileDialog>
#include <QFileInfo>

#include "controls/shell/saisies_cp1252.h"
#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/plans/regles_plan.h"

QString ChoixFichierSysteme(QWidget* parent, const QString& dossier, const QString& filtre)
{
    return QFileDialog::getOpenFileName(parent, QString(), dossier, filtre);
}

QString ChoisitImage(const ChoixFichierPlan& choix, QWidget* parent, const std::filesystem::path& dossier)
{
    // The error code keeps a failure from throwing; it is not examined, and the dialog opens
    // anyway.
    std::error_code e;
    std::filesystem::create_directories(dossier, e);
    return choix(parent, QString::fromStdString(dossier.string()), "Images bitmap (*.bmp);;Images jpeg (*.jpg)");
}

std::optional<ImageRapatriee> RapatrieImage(const QString& choisi, const std::filesystem::path& dossier,
                                            std::size_t longueurMax, const QString& champ)
{
    namespace fs = std::filesystem;
    const QString nom = QFileInfo(choisi).fileName();
    // The name is checked before anything is copied, so a refused one leaves the folder unchanged.
    if (!zr8::TexteEnregistrable(nom, champ))
        return std::nullopt;
    const fs::path source = fs::path(choisi.toStdString());
    const std::optional<plans::PlaceImage> place =
        plans::PlaceImageChoisie(source, zr8::depuisQString(nom), dossier, longueurMax);
    if (!place)
        return std::nullopt;
    std::error_code e;
    if (place->copie && !fs::copy_file(source, place->fichier, fs::copy_options::none, e))
        return std::nullopt; // never over a file that took the name meanwhile
    QPixmap image;
    if (!image.load(QString::fromStdString(place->fichier.string()))) {
        // Only a copy made by this call is removed when it does not load; a file that needed no
        // copy is kept.
        if (place->copie)
            fs::remove(place->fichier, e);
        return std::nullopt;
    }
    return ImageRapatriee{place->nom, image};
}
