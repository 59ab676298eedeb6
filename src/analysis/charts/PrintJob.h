#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace vitrana {

// The files that copies printed to a file go to. The first copy takes the
// name chosen in the print dialog; each later copy takes the next numbered
// name beside it that no file holds yet ("charts-2.pdf", "charts-3.pdf",
// ...; with "charts-2.pdf" present, copy 2 goes to "charts-3.pdf" and copy
// 3 to "charts-4.pdf") and creates it at once, so that no copy overwrites a
// file and no other program takes the name meanwhile.
class CopyFiles {
public:
    explicit CopyFiles(QString chosenName);

    // The file for the next copy; an empty text when none could be created,
    // with the cause in error.
    QString next(QString& error);

private:
    QString m_chosenName;
    int m_copies = 0;
    int m_lastNumber = 1;
};

// Prints one copy on A4 landscape paper with draw, which returns false when
// the printer refused the page. Returns what went wrong, for the warning
// box, or an empty text when the copy was printed whole. A printout to a
// file replaces it only when complete, as replaceRegularFile does.
QString printCopy(QPrinter& printer, const std::function<bool(QPrinter&)>& draw);

// The print command: asks with the print dialog, which shows A4 landscape
// as printed, then prints one copy after the other with draw (printCopy),
// each copy to a file of its own when printing to a file (CopyFiles).
// Cancel ends it without a word, a failure with the warning box naming the
// cause over `parent`, and no copy is printed after a failure.
void printCopies(QWidget* parent, const std::function<bool(QPrinter&)>& draw);

// Draws the area on one page, as it is on screen, scaled to fit the page
// and centred: its ground and the charts shown on it, in lines and text at
// any resolution. False when the printer refused the page.
bool drawChartsPage(QPrinter& printer, QWidget& area);

}  // namespace vitrana
