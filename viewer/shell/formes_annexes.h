#pragma once
// The viewer's side forms created at start and hidden until their own code shows them: the
// instruction viewer, the playback photo, the advertising panel, the plate alarm, the network
// device alarms and the information box.
#include <QDialog>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// A hidden form known by its name.
class FormeAnnexe : public QDialog {
public:
    explicit FormeAnnexe(const char* nom) { setObjectName(nom); }
};

// The instruction viewer: the alarm instructions received, one dated line each.
class TDConsigne : public FormeAnnexe {
public:
    TDConsigne() : FormeAnnexe("DConsigne")
    {
        Memo = new QPlainTextEdit(this);
        Memo->setObjectName("Memo");
        Memo->setReadOnly(true);
        (new QVBoxLayout(this))->addWidget(Memo);
    }
    QPlainTextEdit* Memo;
};
class TPhotoMagneto : public FormeAnnexe {
public:
    TPhotoMagneto() : FormeAnnexe("PhotoMagneto") {}
};
class TPublicite : public FormeAnnexe {
public:
    TPublicite() : FormeAnnexe("Publicite") {}
};
class TDAlarmePlaque : public FormeAnnexe {
public:
    TDAlarmePlaque() : FormeAnnexe("DAlarmePlaque") {}
};
class TDAlarmesNetio : public FormeAnnexe {
public:
    TDAlarmesNetio() : FormeAnnexe("DAlarmesNetio") {}
};
class TFenetreInfo : public FormeAnnexe {
public:
    TFenetreInfo() : FormeAnnexe("FenetreInfo") {}
};
