#include "app/BackgroundWork.h"

#include "documents/pdf/DocumentProgress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QPromise>
#include <QPushButton>
#include <QThread>
#include <QThreadPool>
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

// Holds back the user's input from every window but the progress window
// while it lives. Events to the windows' own platform windows pass, so
// that they go on painting and resizing; a window's closing is refused.
class InputHold : public QObject {
public:
    explicit InputHold(QWidget* progress) : m_progress(progress)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputHold() override { QCoreApplication::instance()->removeEventFilter(this); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (!isInput(event->type()))
            return false;
        const auto* widget = qobject_cast<const QWidget*>(target);
        if (widget && (widget == m_progress || m_progress->isAncestorOf(widget)))
            return false;
        // A shortcut goes to its action, which is no widget.
        if (!widget && event->type() != QEvent::Shortcut)
            return false;
        event->ignore();  // a refused close leaves the window open
        return true;
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::Close: return true;
        default: return false;
        }
    }

    QWidget* m_progress;
};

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

QThreadPool& backgroundPool()
{
    // Destroyed when the program ends, it waits for a cancelled read still
    // running then.
    static QThreadPool pool;
    return pool;
}

bool waitForWork(QWidget* parent, const QString& what, std::function<void(const CancelFlag&)> work)
{
    auto cancelled = std::make_shared<CancelFlag>(false);
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    QFutureWatcher<void> ended;
    QEventLoop loop;
    QObject::connect(&ended, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    ended.setFuture(promise->future());
    backgroundPool().start([promise, cancelled, work = std::move(work)] {
        work(*cancelled);
        promise->finish();
    });
    const std::unique_ptr<QProgressDialog> dialog = progressDialog(parent, what);
    QObject::connect(dialog.get(), &QProgressDialog::canceled, &loop, [&loop, &cancelled] {
        *cancelled = true;
        loop.quit();
    });
    QTimer::singleShot(ProgressDelayMs, dialog.get(), [&dialog] { dialog->show(); });
    const InputHold hold(dialog.get());
    loop.exec();
    return !*cancelled;
}

}  // namespace vitrana
