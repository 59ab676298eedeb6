#include "gui/TypedText.h"

namespace vitrana {
namespace {

// Longer than any name of an orientation, short enough for two lines of a
// window beside the main window.
constexpr qsizetype LongestQuoted = 40;
// A run of characters without a blank longer than this may break between
// any two of them, as a long word would not otherwise wrap.
constexpr qsizetype LongestUnbroken = 12;

const QChar ZeroWidthSpace(0x200B);

QString headOf(std::string_view typed)
{
    // No more of the typed text is converted than can be shown: four bytes
    // is the most a character takes in UTF-8.
    const std::string_view head = typed.substr(0, std::size_t(LongestQuoted + 1) * 4);
    QString text = QString::fromUtf8(head.data(), qsizetype(head.size()));
    if (text.size() <= LongestQuoted && head.size() == typed.size())
        return text;
    qsizetype cut = std::min(text.size(), LongestQuoted);
    // Never between the two halves of a character outside the basic plane.
    if (cut > 0 && text[cut - 1].isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

// The text with a break allowed between any two characters of a long run
// without blanks.
QString breakable(const QString& text)
{
    QString shown;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text[i].isSpace())
            continue;
        const QString run = text.mid(runStart, i - runStart);
        if (run.size() <= LongestUnbroken) {
            shown += run;
        } else {
            for (qsizetype c = 0; c < run.size(); ++c) {
                shown += run[c];
                if (c + 1 < run.size() && !run[c].isHighSurrogate())
                    shown += ZeroWidthSpace;
            }
        }
        if (i < text.size())
            shown += text[i];
        runStart = i + 1;
    }
    return shown;
}

}  // namespace

QString typedExcerpt(std::string_view typed) { return breakable(headOf(typed)); }

}  // namespace vitrana
