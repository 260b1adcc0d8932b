#pragma once
// The plans' picture chooser: a bitmap or JPEG picture picked in a folder of the installation
// (the plans' pictures, the buttons' icons). The chooser is the page's or dialog's own, so that
// tests script it.
#include <QPixmap>
#include <QString>
#include <filesystem>
#include <functional>

class QWidget;

using ChoixFichierPlan = std::function<QString(QWidget*, const QString&, const QString&)>;

// The system's open dialog on `dossier`, with that filter.
QString ChoixFichierSysteme(QWidget* parent, const QString& dossier, const QString& filtre);

// The picture picked with `choix` in `dossier`, made first when missing; empty when none.
QString ChoisitImage(const ChoixFichierPlan& choix, QWidget* parent, const std::filesystem::path& dossier);

// The picked `source` brought into `dossier` as `destination` (copied, replacing, unless it is
// there already) and loaded; a null picture when the copy or the load fails.
QPixmap ImageRapatriee(const std::filesystem::path& source, const std::filesystem::path& dossier,
                       const std::filesystem::path& destination);
