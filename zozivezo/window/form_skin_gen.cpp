#include "zozivezo/window/form_skin_gen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "zozivezo/pages/frame/fiches_ouvertes.h"

TFormSkinGen::TFormSkinGen(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormSkinGen");
    setWindowTitle(QStringLiteral("Apparence"));
    auto* colonne = new QVBoxLayout(this);
    LabelForm = new QLabel(QStringLiteral("Apparence"), this);
    LabelForm->setObjectName("LabelForm");
    colonne->addWidget(LabelForm);
    auto* boutons = new QHBoxLayout;
    ButtonOk = new QPushButton(QStringLiteral("Ok"), this);
    ButtonOk->setObjectName("ButtonOk");
    ButtonCancel = new QPushButton(QStringLiteral("Annuler"), this);
    ButtonCancel->setObjectName("ButtonCancel");
    boutons->addWidget(ButtonOk);
    boutons->addWidget(ButtonCancel);
    colonne->addLayout(boutons);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    MarqueFicheOuverte(ClasseFiche::TFormSkinGen, this);
}

TFormSkinGen::~TFormSkinGen() { MarqueFicheFermee(ClasseFiche::TFormSkinGen, this); }
