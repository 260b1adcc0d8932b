#pragma once
// One font family on every machine: the Windows family names that forms and look files ask for
// ("Arial", "Tahoma", "Segoe UI", "Courier New"...) and the generic ones resolve to the DejaVu
// fonts the install step brings, whatever else the machine has (fontconfig would otherwise pick
// Liberation or Nimbus faces of other widths), so that texts measure the same everywhere. The
// names themselves are kept: a look file still stores the name it was given.
#include <QApplication>
#include <QFont>
#include <QStringList>

namespace zr8 {

// Installs the substitutions and gives the application (when it exists) the DejaVu Sans family
// at its default size. Call once the QApplication exists, before any window is built.
inline void UnifiePolices()
{
    const auto substitue = [](const QStringList& familles, const QString& par) {
        for (const QString& f : familles)
            QFont::insertSubstitution(f, par);
    };
    const QString proportionnelle = QStringLiteral("DejaVu Sans");
    substitue({"Arial", "Tahoma", "Segoe UI", "MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2",
               "Verdana", "Calibri", "Helvetica", "Sans Serif", "sans-serif", "Sans"},
              proportionnelle);
    substitue({"Courier New", "Courier", "Lucida Console", "Consolas", "monospace", "Monospace"},
              QStringLiteral("DejaVu Sans Mono"));
    substitue({"Times New Roman", "Times", "serif", "Serif"}, QStringLiteral("DejaVu Serif"));
    if (!QCoreApplication::instance())
        return;
    QFont defaut = QApplication::font();
    defaut.setFamilies({proportionnelle});
    QApplication::setFont(defaut);
}

} // namespace zr8
