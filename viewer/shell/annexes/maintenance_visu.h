#pragma once
// The thread maintenance view: for each of the 16 panes the step each of its threads last
// reached and the counters they keep.
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "viewer/shell/annexes/fichiers_annexes.h"

class TDMaintenanceVisu : public QDialog {
public:
    explicit TDMaintenanceVisu(QWidget* parent = nullptr,
                               std::function<EtatThreadsVoie(int voie)> etat = EtatThreadsEnregistre);
    QLabel* Entete;
    QListWidget* Liste;
    QPushButton *Button1, *Button2;
    void Rafraichit();

private:
    std::function<EtatThreadsVoie(int voie)> etat_;
};
