#pragma once
// The print dialog as a replaceable picker, so that tests choose the printer (a PDF file) or
// cancel without a window.
class QPrinter;
class QWidget;

class ChoixImprimante {
public:
    virtual ~ChoixImprimante() = default;
    // Lets the user set up `imprimante` in a dialog owned by `fenetre`; false when cancelled.
    virtual bool choisit(QPrinter& imprimante, QWidget* fenetre) = 0;
};

// The process's picker: the system print dialog until another is installed.
ChoixImprimante& choixImprimante();
// Installs `choix` (nullptr restores the print dialog).
void setChoixImprimante(ChoixImprimante* choix);
