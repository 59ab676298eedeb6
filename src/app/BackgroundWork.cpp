#include "app/BackgroundWork.h"

#include "documents/pdf/DocumentProgress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <memory>

namespace vitrana {
namespace {

// Work shorter than this shows no progress bar.
constexpr int ProgressDelayMs = 1000;
// How often the pages written are shown.
constexpr int ProgressTickMs = 100;

std::unique_ptr<QProgressDialog> progressDialog(QWidget* parent, const QString& what)
{
    auto dialog = std::make_unique<QProgressDialog>(parent);
    dialog->setObjectName(QStringLiteral("Work_Progress"));
    dialog->setWindowTitle(QStringLiteral("Vitrana"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setRange(0, 0);  // the pages to come are not known in advance
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("Work_Cancel"));
    dialog->setCancelButton(cancel);
    dialog->setLabelText(what);
    dialog->hide();
    return dialog;
}

}  // namespace

DocumentWork writeInBackground(QWidget* parent, const QString& what, const std::function<QString()>& write)
{
    documents::DocumentProgress progress;
    QString failure;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        const documents::ProgressScope scope(progress);
        failure = write();
    }));
    const std::unique_ptr<QProgressDialog> dialog = progressDialog(parent, what);
    QObject::connect(dialog.get(), &QProgressDialog::canceled, dialog.get(), [&progress] { progress.cancel(); });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, dialog.get(), [&] {
        dialog->setLabelText(QStringLiteral("%1: page %2").arg(what).arg(progress.pages()));
        if (!dialog->isVisible() && !progress.cancelled())
            dialog->show();
    });
    QTimer::singleShot(ProgressDelayMs, &tick, [&tick] { tick.start(ProgressTickMs); });
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    if (progress.cancelled())
        return {QString(), true};
    return {failure, false};
}

}  // namespace vitrana
