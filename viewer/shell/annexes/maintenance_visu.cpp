/*
 * Shows the step numbers and counters of the pane threads as text lines, read through the function
 * given to the constructor. They are read once on opening and again at each press of Button2; no
 * timer updates them.
 */
#include "viewer/shell/annexes/maintenance_visu.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/texte_qt.h"
#include "viewer/shell/annexes/formes_annexes.h"

TDMaintenanceVisu::TDMaintenanceVisu(QWidget* parent, std::function<EtatThreadsVoie(int voie)> etat)
    : QDialog(parent), etat_(std::move(etat))
{
    setObjectName("DMaintenanceVisu");
    setWindowTitle("Maintenance visualisateur");
    // The heading and the list share one fixed-width font, since spaces alone line up their
    // columns.
    const QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Entete = new QLabel(zr8::versQString(EnteteMaintenance), this);
    Entete->setFont(fixe);
    Liste = new QListWidget(this);
    Liste->setObjectName("Liste");
    Liste->setFont(fixe);
    Button1 = new QPushButton("Fermer", this);
    Button2 = new QPushButton(QString::fromUtf8("Rafraîchir"), this);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(Entete);
    colonne->addWidget(Liste);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(Button2);
    boutons->addWidget(Button1);
    colonne->addLayout(boutons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, [this] { Rafraichit(); });
    Rafraichit();
    // The width follows the heading as measured in that font. It is set before centring, which
    // works from the window's size.
    resize(QFontMetrics(fixe).horizontalAdvance(Entete->text()) + 60, 420);
    CentreSurPrincipale(*this);
}

void TDMaintenanceVisu::Rafraichit()
{
    // Without clearing, each refresh would add its lines below the old ones.
    Liste->clear();
    for (const std::string& ligne : LignesMaintenance(etat_))
        Liste->addItem(zr8::versQString(ligne));
}
