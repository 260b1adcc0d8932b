// The Qt Designer plugin offers the five controls in the "QJV" group.
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <gtest/gtest.h>

#include "support/gui_app.h"

using zr8::test::guiApp;

TEST(PluginDesigner, OffersTheControlsInTheQjvGroup)
{
    if (!ZR8_PLUGIN_DESIGNER)
        GTEST_SKIP() << "Qt's designer development files are not installed";
    // Neither the plugin's controls nor the parent widget below can be built without a
    // QApplication, so the application comes first.
    guiApp();
    QPluginLoader chargeur(QStringLiteral(ZR8_PLUGINS_DIR "/libzr8_controls_designer.so"));
    QObject* plugin = chargeur.instance();
    ASSERT_NE(plugin, nullptr) << chargeur.errorString().toStdString();
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(plugin);
    ASSERT_NE(collection, nullptr);
    QStringList noms;
    QWidget parent;
    for (QDesignerCustomWidgetInterface* controle : collection->customWidgets()) {
        noms << controle->name();
        EXPECT_EQ(controle->group(), "QJV");
        QWidget* cree = controle->createWidget(&parent);
        ASSERT_NE(cree, nullptr);
        // The class name comes from the meta-object, so a control that lacks Q_OBJECT would report
        // its base class here and fail.
        EXPECT_EQ(QString::fromLatin1(cree->metaObject()->className()), controle->name());
        EXPECT_EQ(controle->isContainer(), controle->name() == "TQJPanel");
    }
    // Comparing whole lists also checks the order and the count: a control added to the plugin
    // must be added here, at the same place.
    EXPECT_EQ(noms, (QStringList{"TQJBouton", "TQJPanel", "TQJCalendar", "TQJSlide", "TQJPot"}));
}
