/*
 * Lets tests work the program as a user would, without a person at the screen. Boxes that would
 * wait for a user are answered by functions installed beforehand, and the helpers take these away
 * again once the action is done. Entries and text go in through simulated mouse and key events, so
 * the widgets' own handling is tested as well. Helpers that use QVERIFY return early on failure,
 * but the calling test goes on.
 */
#include "GuiTestSupport.h"

#include "gui/Prompts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

namespace vitrana::test {

ShownMessage captureMessage(const std::function<void()>& action)
{
    ShownMessage seen;
    MessageBox::setNextAnswer([&seen](QMessageBox& box) {
        seen = {true, box.windowTitle(), box.text(), box.icon(), box.standardButtons()};
    });
    action();
    // The answer refers to the local seen, so it must not outlive this call when the action showed
    // no box.
    MessageBox::setNextAnswer(nullptr);
    return seen;
}

QWidget* visibleWindow(const QString& objectName)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == objectName)
            return w;
    }
    return nullptr;
}

int visibleWindowCount(const QString& objectName)
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += (w->isVisible() && w->objectName() == objectName) ? 1 : 0;
    return count;
}

// Answers every question whether to save a project with Discard.
void discardUnsavedProjects()
{
    ChoiceBox::setNextAnswer([](const QString&, const QStringList& choices) {
        // An answer serves one question only, so it installs itself again for the next window that
        // asks.
        discardUnsavedProjects();
        const qsizetype discard = choices.indexOf(QStringLiteral("&Discard"));
        // Without a Discard button the last choice is taken.
        return int(discard >= 0 ? discard : choices.size() - 1);
    });
}

void closeAllWindows()
{
    // A test's project is not saved: closing discards it without asking.
    discardUnsavedProjects();
    QApplication::closeAllWindows();
    ChoiceBox::setNextAnswer(nullptr);
    // Windows that delete themselves on closing only post that request; delivering it here
    // destroys them before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void triggerMenuItem(QWidget* window, const QString& itemName)
{
    auto* item = window->findChild<QAction*>(itemName);
    QVERIFY2(item, qPrintable(QStringLiteral("no menu item ") + itemName));
    item->trigger();
}

void pickFromList(QComboBox* box, const QString& entry)
{
    const int row = box->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(row >= 0, qPrintable(QStringLiteral("no entry ") + entry));
    box->showPopup();
    QAbstractItemView* view = box->view();
    // The popup may take a moment to appear, and a click before that would miss the entry.
    QTRY_VERIFY(view->isVisible());
    const QRect rect = view->visualRect(view->model()->index(row, box->modelColumn()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTRY_VERIFY(!view->isVisible());
}

void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    auto* edit = qobject_cast<QLineEdit*>(box);
    // The box may be a line edit itself or merely contain one.
    if (!edit)
        edit = box->findChild<QLineEdit*>();
    QVERIFY(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text) {
        // For example "a" (0x61) is sent as a key, "é" (0xE9) as text.
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, c.toLatin1());
        else  // keys beyond ASCII arrive as text, as from an input method
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

bool writePdf(const QString& path, int pages, QPageLayout::Orientation orientation)
{
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    QFont font = painter.font();
    font.setPixelSize(writer.height() / 10);
    painter.setFont(font);
    for (int page = 1; page <= pages; ++page) {
        // The writer starts with a page of its own, so three pages need two calls.
        if (page > 1)
            writer.newPage();
        painter.drawText(QRect(0, 0, writer.width(), writer.height()), Qt::AlignCenter,
                         QStringLiteral("Page %1").arg(page));
    }
    return painter.end();
}

}  // namespace vitrana::test
