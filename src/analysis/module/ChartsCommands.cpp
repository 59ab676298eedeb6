/*
 * Passes the module's commands on to the functions that do the work. Listing and showing windows
 * read the same table, so an id from analysisWindows is found again by showAnalysisWindow.
 */
#include "analysis/module/ChartsCommands.h"

#include "analysis/charts/ComparisonCharts.h"
#include "analysis/module/AnalysisWindows.h"
#include "analysis/pdfviewer/PdfViewer.h"

namespace vitrana {

// Unqualified, the name would find this member and call itself.
void ChartsCommands::showComparisonCharts(SelectionHost& host) { vitrana::showComparisonCharts(host); }

QList<AnalysisWindowItem> ChartsCommands::analysisWindows()
{
    QList<AnalysisWindowItem> items;
    for (const AnalysisWindowEntry& entry : analysisWindowTable())
        items.append(entry.item);
    return items;
}

void ChartsCommands::showAnalysisWindow(const QString& id, SelectionHost& host)
{
    // An id that is not in the table shows nothing.
    for (const AnalysisWindowEntry& entry : analysisWindowTable())
        if (entry.item.id == id)
            entry.show(host);
}

void ChartsCommands::showPdf(const QString& path, QWidget* parent) { showPdfViewer(path, parent); }

}  // namespace vitrana
