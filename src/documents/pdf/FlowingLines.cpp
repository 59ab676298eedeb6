#include "documents/pdf/FlowingLines.h"

#include <QTextLayout>
#include <QTextOption>

namespace vitrana::documents {
namespace {

// Far more than a line of any page holds, few enough to break quickly.
constexpr qsizetype WindowCharacters = 4096;

// The lines of one layout of `length` characters from `start`.
QList<FlowingLine> layOut(const QString& text, qsizetype start, qsizetype length, const QFont& font, double width,
                          QPaintDevice* device, LayoutWork* work)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text.mid(start, length), font, device);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    if (work) {
        work->characters += length;
        work->longestLayout = std::max(work->longestLayout, length);
    }
    QList<FlowingLine> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        lines.append({start + line.textStart(), line.textLength(), line.height()});
    }
    return lines;
}

}  // namespace

// Each window of text is laid out on its own. Every line but its last ends
// before the window does, and is broken as in a layout of the whole text:
// where a line breaks depends only on the text from its start to just past
// its end. The last line may have been cut by the window's end, so the next
// window starts where it starts.
QList<FlowingLine> flowingLines(const QString& text, const QFont& font, double width, QPaintDevice* device,
                                LayoutWork* work)
{
    QList<FlowingLine> lines;
    qsizetype start = 0;
    qsizetype window = WindowCharacters;
    for (;;) {
        const qsizetype length = std::min(window, text.size() - start);
        QList<FlowingLine> laidOut = layOut(text, start, length, font, width, device, work);
        if (start + length == text.size()) {
            lines.append(laidOut);
            return lines;
        }
        if (laidOut.size() < 2) {
            // All of the window on one line (characters of no width): a
            // wider window, until a line ends inside it.
            window *= 2;
            continue;
        }
        start = laidOut.takeLast().start;
        lines.append(laidOut);
        window = WindowCharacters;
    }
}

}  // namespace vitrana::documents
