#pragma once
// Settings screenshots of the small dialogs: duplication, camera IP, About box and skin editor,
// each made over the window and shown, ready to be pictured.
class QWidget;
class TFormReglage;

QWidget* VueDuplication(TFormReglage& fenetre);
QWidget* VueIpCamera(TFormReglage& fenetre);
QWidget* VueAPropos(TFormReglage& fenetre);
QWidget* VueSkin(TFormReglage& fenetre);
