// Walks every widget of every window and compares the room each text has
// with the room it needs: labels, text boxes (the range boxes with their
// longest value at every orientation), drop-down entries, buttons, list
// entries and menu bars. Run at scale 1, 1.5 and 2 with the machine's
// Liberation fonts hidden, so the fonts compiled into the program are the
// ones measured.
#include "EveryWindow.h"
#include "GuiTestSupport.h"
#include "core/dataset/Options.h"
#include "gui/main/MainWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>
#include <QTextDocument>

#include <cmath>

using namespace vitrana;
using namespace vitrana::test;
using namespace Qt::StringLiterals;

namespace {

// QLineEdit keeps this many pixels free on each side of its text, and
// scrolls its text when the text and the one-pixel cursor do not fit.
constexpr int LineEditTextMargin = 2;
constexpr int CursorWidth = 1;

// Both numbers are heights for rich and word-wrapped labels and for the "(height)" entry, and
// horizontal measures otherwise.
QString describe(const QWidget* widget, const QString& text, double needed, double room)
{
    return u"%1 \"%2\" needs %3 px, has %4"_s.arg(widget->objectName(), text).arg(needed).arg(room);
}

// The text as drawn: a single "&" marks the access key and is not drawn,
// "&&" is drawn as one "&".
QString withoutMnemonics(const QString& text)
{
    // "&File" gives "File" and "A && B" gives "A & B": the first "&" is skipped and the character
    // after it is copied, even if that is another "&". A lone "&" at the very end has nothing to
    // mark and is kept.
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The part of the widget its window shows, in the widget's coordinates.
QRect shownPart(const QWidget* widget)
{
    QRect shown = widget->rect();
    for (const QWidget* w = widget; !w->isWindow(); w = w->parentWidget())
        shown &= QRect(w->mapFrom(w->parentWidget(), QPoint()), w->parentWidget()->size());
    return shown;
}

// The options list's labels run past the window's right edge by design:
// their room is their own box.
bool cutByDesign(const QLabel* label) { return label->window()->objectName() == u"Options"_s; }

// Measures in one of three ways, following how the label draws: as rich text, as wrapped plain
// text or as a single line. At most one misfit is added per label.
void checkLabel(const QLabel* label, QStringList& misfits)
{
    const QString text = label->text();
    if (text.isEmpty())
        return;
    const QRect room = (cutByDesign(label) ? label->rect() : shownPart(label)) & label->contentsRect();
    // With AutoText the label itself decides by mightBeRichText(), so the same question is asked
    // here.
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        // A document has a margin of its own by default, which would count as needed room.
        document.setDocumentMargin(0);
        document.setHtml(text);
        // Fixing the width makes the text wrap as in the label, so that too much text shows as
        // height. The ideal width still exceeds the label's when a word or an image cannot be
        // broken.
        document.setTextWidth(label->contentsRect().width());
        if (document.size().height() > room.height() || document.idealWidth() > label->contentsRect().width())
            misfits << describe(label, u"(rich text)"_s, document.size().height(), room.height());
        return;
    }
    const QFontMetrics metrics(label->font());  // whole pixels, as the label lays out its text
    if (label->wordWrap()) {
        // The box is far taller than any label, which leaves the height free to grow with the
        // number of lines; a width beyond the room points to a word that cannot wrap.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 100000), Qt::TextWordWrap, text);
        if (needed.height() > room.height() || needed.width() > room.width())
            misfits << describe(label, text, needed.height(), room.height());
        return;
    }
    // A label reads "&" as an access key only when it has a buddy, and otherwise draws it. Blanks
    // at either end are left out, as they show nothing.
    const int width = metrics.horizontalAdvance((label->buddy() ? withoutMnemonics(text) : text).trimmed());
    if (width > room.width() || metrics.height() > room.height())
        misfits << describe(label, text, width, room.width());
}

// Asks the style for the contents area with an option filled in much as the box does for itself,
// then takes off the text margins and the free pixels on both sides: an area 60 pixels wide
// without text margins leaves 60 - 2 * 2 = 56.
double lineEditRoom(const QLineEdit* box)
{
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->rect();
    frame.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
    return contents.marginsRemoved(box->textMargins()).width() - 2 * LineEditTextMargin;
}

void checkTextBox(const QLineEdit* box, QStringList& misfits)
{
    // The box of an editable combo box is checked with each entry of the list as well as the text
    // it shows now, since the user may pick any of them.
    QStringList texts = {box->displayText()};
    if (const auto* combo = qobject_cast<const QComboBox*>(box->parentWidget())) {
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
    }
    // The edit box inside a combo box is reported under the combo box's name, by which it can be
    // found in the window.
    const QWidget* owner = qobject_cast<const QComboBox*>(box->parentWidget()) ? box->parentWidget() : box;
    const QFontMetricsF metrics(box->font());
    const double room = lineEditRoom(box);
    for (const QString& text : texts) {
        // A text 40.4 pixels wide rounds to 40 and needs 41 with the cursor, so it fits a room of
        // 41 but not one of 40.
        const double width = std::round(metrics.horizontalAdvance(text)) + CursorWidth;
        if (width > room)
            misfits << describe(owner, text, width, room);
    }
    if (metrics.height() > box->height())
        misfits << describe(box, u"(height)"_s, metrics.height(), box->height());
}

// The room is what the style leaves inside the button's frame, not the whole button; the access
// key's "&" takes no width.
void checkButton(const QPushButton* button, QStringList& misfits)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics(button->font());
    const int width = metrics.horizontalAdvance(withoutMnemonics(button->text()));
    if (width > room.width() || metrics.height() > room.height())
        misfits << describe(button, button->text(), width, room.width());
}

// The viewport is the list without its frame and scroll bar, so an entry wider than that cannot be
// seen whole without scrolling sideways.
void checkList(const QListWidget* list, QStringList& misfits)
{
    for (int row = 0; row < list->count(); ++row) {
        const QRect entry = list->visualItemRect(list->item(row));
        if (entry.width() > list->viewport()->width())
            misfits << describe(list, list->item(row)->text(), entry.width(), list->viewport()->width());
    }
}

// An item has to lie wholly inside the bar. The message sets its right edge against the bar's
// width.
void checkMenuBar(const QMenuBar* bar, QStringList& misfits)
{
    for (QAction* action : bar->actions()) {
        const QRect item = bar->actionGeometry(action);
        if (!bar->rect().contains(item))
            misfits << describe(bar, action->text(), item.right(), bar->width());
    }
}

// Combo boxes have no branch of their own: the edit box inside one is found as a child, and
// checkTextBox() reads the entries from its parent.
QStringList misfitsOf(const QWidget* window)
{
    QStringList misfits;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Asks whether the widget would show with its window, so controls hidden on purpose are
        // passed over whatever the state of the window itself.
        if (!widget->isVisibleTo(window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            checkLabel(label, misfits);
        else if (const auto* box = qobject_cast<const QLineEdit*>(widget))
            checkTextBox(box, misfits);
        else if (const auto* button = qobject_cast<const QPushButton*>(widget))
            checkButton(button, misfits);
        else if (const auto* list = qobject_cast<const QListWidget*>(widget))
            checkList(list, misfits);
        else if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
            checkMenuBar(bar, misfits);
    }
    return misfits;
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private:
    EveryWindow every;

private slots:
    void cleanup() { closeAllWindows(); }

    void compiledInFontsAreUsed()
    {
        // Liberation Mono serves as the probe: if the database lists it, the machine's fonts are
        // in reach and could be measured in place of the compiled-in ones.
        QVERIFY2(!QFontDatabase::families().contains(u"Liberation Mono"_s),
                 "the machine's Liberation fonts are visible: run with the test's fontconfig file");
        QWidget* splash = every.open(u"frmSplash"_s);
        QVERIFY(splash);
        // QFontInfo gives the family really found, where QFont would just repeat the name asked
        // for, even if another font stood in for it.
        QCOMPARE(QFontInfo(splash->findChild<QLabel*>(u"Label1"_s)->font()).family(), u"Liberation Sans"_s);
        QCOMPARE(QFontInfo(splash->findChild<QLabel*>(u"lblWarning"_s)->font()).family(), u"Liberation Sans"_s);
        QCOMPARE(QFontInfo(splash->findChild<QLabel*>(u"lblProductName"_s)->font()).family(), u"Liberation Serif"_s);
    }

    // A row for each window, so that a failure names its window and the rest are still measured.
    void everyTextFits_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString& name : everyWindowName())
            QTest::addRow("%s", qPrintable(name)) << name;
    }

    void everyTextFits()
    {
        QFETCH(QString, window);
        QWidget* shown = every.open(window);
        QVERIFY(shown);
        // The misfits are gathered before the check, so one run lists all those found in the
        // window.
        const QStringList misfits = misfitsOf(shown);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u"; "_s)));
    }

    void rangeBoxesFitAtEveryOrientation_data()
    {
        QTest::addColumn<QString>("orientation");
        // A string_view need not end in a null character, which "%s" relies on, hence the copy
        // into a std::string.
        for (std::string_view name : OrientationNames)
            QTest::addRow("%s", std::string(name).c_str()) << QString::fromUtf8(name);
    }

    void rangeBoxesFitAtEveryOrientation()
    {
        QFETCH(QString, orientation);
        auto* form = qobject_cast<MainWindow*>(every.open(u"Form1"_s));
        QVERIFY(form);
        pickFromList(form->Combo_Orientation, orientation);
        // Empty range boxes would fit at any width, so the test first makes sure that picking the
        // orientation filled them.
        QVERIFY(!form->TxtBox_MaxPeakCooling->text().isEmpty());
        const QStringList misfits = misfitsOf(form);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u"; "_s)));
    }

    // A cost threshold of four digits, £1000 per m², shows whole as typed.
    void aFourDigitCostThresholdShowsWhole()
    {
        auto* form = qobject_cast<MainWindow*>(every.open(u"Form1"_s));
        QVERIFY(form);
        // Ticking the criterion opens its box for typing, so the click has to come before the
        // keys.
        QTest::mouseClick(form->ChkBox_Cost, Qt::LeftButton);
        QVERIFY(form->TxtBox_Cost->isEnabled());
        form->TxtBox_Cost->setFocus();
        // With the old text selected, the first key replaces it; otherwise the digits would be
        // added to it.
        form->TxtBox_Cost->selectAll();
        QTest::keyClicks(form->TxtBox_Cost, u"1000"_s);
        QCOMPARE(form->TxtBox_Cost->displayText(), u"1000"_s);
        QStringList misfits;
        checkTextBox(form->TxtBox_Cost, misfits);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u"; "_s)));
    }
};

QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
