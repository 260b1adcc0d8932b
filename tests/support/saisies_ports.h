#pragma once
// The texts every port field is tried with, and typing one into a field as a user does: the
// old text selected, then the keys one by one.
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <vector>

namespace zr8::test {

struct CasPort {
    QString saisi;
    bool accepte; // in a field of 1 to 65535
};

inline const std::vector<CasPort>& CasPorts()
{
    static const std::vector<CasPort> cas = {
        {"0", false}, {"1", true}, {"65535", true}, {"65536", false}, {"99999", false}, {"80a", false}, {"abc", false},
    };
    return cas;
}

inline void TapePort(QLineEdit* edit, const QString& texte)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, texte);
}

} // namespace zr8::test
