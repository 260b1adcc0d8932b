#include "zozivezo/window/form_a_propos_de.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormAProposDe::TFormAProposDe(QWidget* owner) : QDialog(owner)
{
    setObjectName("FormAProposDe");
    setWindowTitle(QStringLiteral("A propos"));
    auto* colonne = new QVBoxLayout(this);
    LabelProgramme = new QLabel(QApplication::applicationName(), this);
    LabelProgramme->setObjectName("LabelProgramme");
    ButtonOk = new QPushButton(QStringLiteral("Ok"), this);
    ButtonOk->setObjectName("ButtonOk");
    colonne->addWidget(LabelProgramme);
    colonne->addWidget(ButtonOk);
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
}
