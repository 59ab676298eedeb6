#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QPaintDevice;

namespace vitrana::documents {

// One line of a flowing text: where it starts in the text, how many
// characters it takes (a line break at its end included) and how high it is.
struct FlowingLine {
    qsizetype start = 0;
    qsizetype length = 0;
    double height = 0;
};

// How much text was handed to the layout engine to break a text into lines.
struct LayoutWork {
    qsizetype characters = 0;     // all the layouts together
    qsizetype longestLayout = 0;  // the most in one layout
};

// A text as a user typed it broken into lines of `width` points: its own
// line breaks (QChar::LineSeparator) kept, lines broken between words, a
// word longer than the line anywhere. The engine breaks a run without blanks
// in time that grows with the square of its length, so the text is laid out
// a few thousand characters at a time: the lines are those of one layout of
// the whole text, found in time that grows with its length.
QList<FlowingLine> flowingLines(const QString& text, const QFont& font, double width, QPaintDevice* device,
                                LayoutWork* work = nullptr);

}  // namespace vitrana::documents
