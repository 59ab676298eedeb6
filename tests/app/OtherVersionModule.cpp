// A charts module as an installation of another version would hold it: a
// plugin of the program, built for another version of the charts'
// interface.
#include <QObject>
#include <QtPlugin>

class OtherVersionModule : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.vitrana.ChartsModule/0")
};

#include "OtherVersionModule.moc"
