#include "controls/shell/service_messages_qt.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>

#include "controls/fenetres_ecran.h"
#include "platform/qt/texte_qt.h"

namespace {

QMessageBox::Icon icone(int style)
{
    switch (style & 0xF0) {
    case zr8::BoiteIconeErreur: return QMessageBox::Critical;
    case zr8::BoiteIconeQuestion: return QMessageBox::Question;
    case zr8::BoiteIconeAttention: return QMessageBox::Warning;
    case zr8::BoiteIconeInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Buttons of a box style, with their answers, in the order Windows shows them.
std::vector<std::pair<int, QString>> boutons(int style)
{
    switch (style & 0x0F) {
    case zr8::BoiteOkAnnuler: return {{zr8::ReponseOk, "OK"}, {zr8::ReponseAnnuler, "Annuler"}};
    case 2: return {{zr8::ReponseAbandon, "Abandonner"}, {zr8::ReponseReessayer, "Recommencer"}, {zr8::ReponseIgnorer, "Ignorer"}};
    case zr8::BoiteOuiNonAnnuler: return {{zr8::ReponseOui, "Oui"}, {zr8::ReponseNon, "Non"}, {zr8::ReponseAnnuler, "Annuler"}};
    case zr8::BoiteOuiNon: return {{zr8::ReponseOui, "Oui"}, {zr8::ReponseNon, "Non"}};
    case 5: return {{zr8::ReponseReessayer, "Recommencer"}, {zr8::ReponseAnnuler, "Annuler"}};
    default: return {{zr8::ReponseOk, "OK"}};
    }
}

// The box is made wide enough for its whole title in the window manager's bar.
void largeurPourTitre(QMessageBox& boite)
{
    auto* grille = qobject_cast<QGridLayout*>(boite.layout());
    const int largeur = zr8::LargeurPourTitre(boite);
    if (!grille || largeur == 0)
        return;
    grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grille->rowCount(), 0, 1,
                    grille->columnCount());
}

// The box in the layer above every ordinary window, whichever program has the focus (a window
// manager keeps a window that does not take the focus below the one that has it), and asked for
// the focus once shown.
void auPremierPlan(QMessageBox& boite)
{
    boite.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    QTimer::singleShot(0, &boite, [&boite] {
        boite.raise();
        boite.activateWindow();
    });
}

// A box closed by its close button, Escape or a stop request.
int fermeeSansChoix(int style)
{
    return (style & 0x0F) == zr8::BoiteOk ? zr8::ReponseOk : zr8::ReponseAnnuler;
}

} // namespace

int ServiceMessagesQt::affiche(const zr8::DemandeMessage& d)
{
    if (zr8::boitesArretees())
        return fermeeSansChoix(d.style);
    QWidget* parent = d.sansProprietaire ? nullptr : QApplication::activeWindow();
    QMessageBox boite(icone(d.style), zr8::versQString(d.titre), zr8::versQString(d.texte), QMessageBox::NoButton, parent);
    auto liste = boutons(d.style);
    std::vector<std::pair<QAbstractButton*, int>> reponses;
    for (size_t i = 0; i < liste.size(); ++i) {
        QString legende = i < d.legendes.size() ? zr8::versQString(d.legendes[i]) : liste[i].second;
        reponses.emplace_back(boite.addButton(legende, QMessageBox::AcceptRole), liste[i].first);
    }
    largeurPourTitre(boite);
    if (d.auPremierPlan)
        auPremierPlan(boite);
    boite.exec();
    for (auto& [bouton, reponse] : reponses)
        if (boite.clickedButton() == bouton && !zr8::boitesArretees())
            return reponse;
    return fermeeSansChoix(d.style);
}
