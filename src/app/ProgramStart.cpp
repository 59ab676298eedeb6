#include "app/ProgramStart.h"

#include "app/Application.h"
#include "gui/AppStyle.h"
#include "gui/Prompts.h"
#include "gui/WindowStyle.h"
#include "model/ProjectRecovery.h"
#include "resources/Pictures.h"

#include <QApplication>

namespace vitrana {
namespace {

const QString DatasetFlag = QStringLiteral("--dataset");

// Opens the dataset file the arguments name, "--dataset FILE" or
// "--dataset=FILE"; other arguments are left to Qt.
void openDatasetArgument(Application& application, const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(DatasetFlag + u'='))
            application.openDataset(arguments[i].mid(DatasetFlag.size() + 1));
        else if (arguments[i] == DatasetFlag && i + 1 < arguments.size())
            application.openDataset(arguments[++i]);
        else if (arguments[i] == DatasetFlag)
            showErrorMessage(nullptr, QStringLiteral("--dataset needs a file name: vitrana --dataset FILE"));
    }
}

// The project file the arguments name: the first that is not a flag and
// ends in ".vitrana", as the desktop passes a project opened from a file
// manager.
void openProjectArgument(Application& application, const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == DatasetFlag) {
            ++i;
        } else if (!arguments[i].startsWith(u'-')
                   && arguments[i].endsWith(QStringLiteral(".vitrana"), Qt::CaseInsensitive)) {
            application.openProjectWhenShown(arguments[i]);
            return;
        }
    }
}

}  // namespace

SplashWindow* startProgram(Application& application, const QStringList& arguments)
{
    QApplication::setStyle(new AppStyle);
    QApplication::setApplicationName(QStringLiteral("Vitrana"));
    QApplication::setWindowIcon(pictures::applicationIcon());
    look::installFonts();
    application.keepRecoveryCopies(ProjectRecovery::defaultFolder());
    openDatasetArgument(application, arguments);
    openProjectArgument(application, arguments);
    return application.showSplash();
}

}  // namespace vitrana
