// The charts as a module of their own: the program loads it on first use,
// so that starting Vitrana does not load Qt Charts, Qt PrintSupport and Qt
// PDF. The module's one object is a Qt plugin that gives the charts'
// commands and the PDF viewer; its metadata lists the analysis windows
// for the program's View menu.
#include "analysis/module/ChartsCommands.h"

#include <QObject>

namespace vitrana {

class ChartsPlugin : public QObject, public ChartsCommands {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VITRANA_CHARTS_MODULE_IID FILE "analysis-windows.json")
    Q_INTERFACES(vitrana::ChartsModule)
};

}  // namespace vitrana

#include "ChartsPlugin.moc"
