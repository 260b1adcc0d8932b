#include "zozivezo/pages/plans/choix_image.h"

#include <QFileDialog>

QString ChoixFichierSysteme(QWidget* parent, const QString& dossier, const QString& filtre)
{
    return QFileDialog::getOpenFileName(parent, QString(), dossier, filtre);
}

QString ChoisitImage(const ChoixFichierPlan& choix, QWidget* parent, const std::filesystem::path& dossier)
{
    std::error_code e;
    std::filesystem::create_directories(dossier, e);
    return choix(parent, QString::fromStdString(dossier.string()), "Images bitmap (*.bmp);;Images jpeg (*.jpg)");
}

QPixmap ImageRapatriee(const std::filesystem::path& source, const std::filesystem::path& dossier,
                       const std::filesystem::path& destination)
{
    namespace fs = std::filesystem;
    std::error_code e;
    if (!fs::equivalent(source.parent_path(), dossier, e)) {
        fs::copy_file(source, destination, fs::copy_options::overwrite_existing, e);
        if (e)
            return {};
    }
    QPixmap image;
    image.load(QString::fromStdString(destination.string()));
    return image;
}
