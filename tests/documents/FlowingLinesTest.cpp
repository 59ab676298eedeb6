// A typed text broken into the lines of a document: the same lines as one
// layout of the whole text gives, found with work that grows with the
// text's length, not with its square.
#include "documents/pdf/FlowingLines.h"
#include "documents/pdf/PdfCanvas.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTest>
#include <QTextLayout>

using namespace vitrana::documents;
using namespace Qt::StringLiterals;

namespace {

// The text column of an A4 page with 40-point margins.
constexpr double Width = 515;

// The lines of a single layout of the whole text, as the documents broke
// a text before it was laid out in windows.
QList<FlowingLine> oneLayout(const QString& text, const QFont& font, QPaintDevice* device)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text, font, device);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(Width);
    layout.endLayout();
    QList<FlowingLine> lines;
    for (int i = 0; i < layout.lineCount(); ++i)
        lines.append({layout.lineAt(i).textStart(), layout.lineAt(i).textLength(), layout.lineAt(i).height()});
    return lines;
}

QString repeated(const QString& piece, qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    return text.left(length);
}

QString describe(const QList<FlowingLine>& lines, qsizetype i)
{
    return i < lines.size() ? u"%1+%2 (%3 pt)"_s.arg(lines[i].start).arg(lines[i].length).arg(lines[i].height)
                            : u"none"_s;
}

}  // namespace

class FlowingLinesTest : public QObject {
    Q_OBJECT

private:
    QBuffer m_file;
    QPdfWriter m_writer{&m_file};

private slots:
    void initTestCase() { m_writer.setResolution(72); }

    void sameLinesAsOneLayout_data()
    {
        QTest::addColumn<QString>("text");
        const QChar br = QChar::LineSeparator;
        QTest::addRow("empty") << QString();
        QTest::addRow("one short line") << u"Keep: the cheapest that passes."_s;
        QTest::addRow("prose of 20,000 characters")
            << repeated(u"Solar control glass on the south side, louvres on the west. "_s, 20000);
        QTest::addRow("a run of 20,000 without blanks") << QString(20000, u'x');
        QTest::addRow("runs broken by typed line breaks")
            << repeated(QString(3000, u'y') + br + u"short"_s + br + br, 20000);
        QTest::addRow("words, then a long run, then words")
            << repeated(u"word "_s, 5000) + QString(9000, u'W') + repeated(u" tail of the note"_s, 6000);
        QTest::addRow("blanks around a window's end") << repeated(u"ab       "_s, 20000);
    }

    void sameLinesAsOneLayout()
    {
        QFETCH(QString, text);
        const QFont font = documentFont(9);
        const QList<FlowingLine> expected = oneLayout(text, font, &m_writer);
        const QList<FlowingLine> lines = flowingLines(text, font, Width, &m_writer);
        for (qsizetype i = 0; i < std::max(lines.size(), expected.size()); ++i) {
            const bool same = i < lines.size() && i < expected.size() && lines[i].start == expected[i].start
                              && lines[i].length == expected[i].length && lines[i].height == expected[i].height;
            QVERIFY2(same,
                     qPrintable(u"line %1: %2, expected %3"_s.arg(i).arg(describe(lines, i), describe(expected, i))));
        }
    }

    // A note without blanks of 250,000 characters and one twice as long:
    // twice the text hands twice the characters to the layout engine, and
    // no single layout grows with the note (one layout of a run costs the
    // square of its length).
    void workGrowsWithTheLength()
    {
        const QFont font = documentFont(9);
        LayoutWork single;
        LayoutWork twice;
        const QList<FlowingLine> lines = flowingLines(QString(250000, u'x'), font, Width, &m_writer, &single);
        const QList<FlowingLine> twiceLines = flowingLines(QString(500000, u'x'), font, Width, &m_writer, &twice);
        QVERIFY(twiceLines.size() >= 2 * lines.size() - 1);
        QVERIFY2(twice.characters <= 2 * single.characters + single.longestLayout,
                 qPrintable(u"%1 then %2 characters laid out"_s.arg(single.characters).arg(twice.characters)));
        QCOMPARE(twice.longestLayout, single.longestLayout);
        QVERIFY2(single.longestLayout <= 10000, qPrintable(u"%1 in one layout"_s.arg(single.longestLayout)));
        // Each character is laid out about once: a window's last line is laid out again with the next.
        QVERIFY(single.characters < 250000 * 1.1);
    }

    // Pictographs take two UTF-16 units and come from a fallback font
    // (where one layout splits its text every 4,096 units, its lines can
    // differ by a word): every line starts on a whole character, the lines
    // follow one another and each fits the width.
    void charactersOutsideTheBasicPlane()
    {
        const QString text = repeated(u"\U0001F600\U0001F601 "_s, 12000);
        const QFont font = documentFont(9);
        const QList<FlowingLine> lines = flowingLines(text, font, Width, &m_writer);
        QVERIFY(lines.size() > 50);
        qsizetype next = 0;
        for (const FlowingLine& line : lines) {
            QCOMPARE(line.start, next);
            QVERIFY(!text[line.start].isLowSurrogate());
            const QString shown = text.mid(line.start, line.length).trimmed();
            QVERIFY2(QFontMetricsF(font, &m_writer).horizontalAdvance(shown) <= Width + 1,
                     qPrintable(describe(lines, 0)));
            next = line.start + line.length;
        }
        QCOMPARE(next, text.size());
    }

    // Characters of no width fill no line: the windows grow until a line
    // ends in one, and every character is on a line.
    void charactersOfNoWidth()
    {
        const QString text = QString(20000, QChar(0x200B)) + u"end"_s;
        const QList<FlowingLine> lines = flowingLines(text, documentFont(9), Width, &m_writer);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.front().start, 0);
        QCOMPARE(lines.back().start + lines.back().length, text.size());
    }
};

QTEST_MAIN(FlowingLinesTest)
#include "FlowingLinesTest.moc"
