#pragma once
// The plans' picture chooser: a bitmap or JPEG picture picked in a folder of the installation
// (the plans' pictures, the buttons' icons). The chooser is the page's or dialog's own, so that
// tests script it.
#include <QPixmap>
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QWidget;

using ChoixFichierPlan = std::function<QString(QWidget*, const QString&, const QString&)>;

// The system's open dialog on `dossier`, with that filter.
QString ChoixFichierSysteme(QWidget* parent, const QString& dossier, const QString& filtre);

// The picture picked with `choix` in `dossier`, made first when missing; empty when none.
QString ChoisitImage(const ChoixFichierPlan& choix, QWidget* parent, const std::filesystem::path& dossier);

// The picture `choisi` (the picker's answer) brought into `dossier` as plans::PlaceImageChoisie
// says and loaded. Nothing, and nothing left behind, when its name holds a character the records
// cannot hold (the box naming `champ` then), when no name is free, or when the copy or the load
// fails.
struct ImageRapatriee {
    std::string nom; // the name the record keeps (Windows-1252)
    QPixmap image;
};
std::optional<ImageRapatriee> RapatrieImage(const QString& choisi, const std::filesystem::path& dossier,
                                            std::size_t longueurMax, const QString& champ);
