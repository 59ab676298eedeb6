#include "DocumentSet.h"

#include "FacadeDataset.h"
#include "MatrixDocument.h"
#include "OptionFilter.h"
#include "OptionReport.h"
#include "TechnicalDocument.h"
#include "UserGuide.h"

#include <QDir>

namespace vitrana::documents {

QStringList writeAllDocuments(const QString& folder)
{
    QStringList failed;
    if (!QDir().mkpath(folder))
        return {folder};
    const QDir dir(folder);
    const FacadeDataset dataset = FacadeDataset::loaded();
    const auto write = [&](const QString& name, bool written) {
        if (!written)
            failed << name;
    };
    for (int option = 1; option <= OptionCount; ++option) {
        const QString name = QString::fromStdString(resultEntry(option)) + QStringLiteral(".pdf");
        write(name, writeOptionReport(dataset, option, dir.filePath(name)));
    }
    write(QStringLiteral("matrix.pdf"), writeMatrix(dataset, dir.filePath(QStringLiteral("matrix.pdf"))));
    write(QStringLiteral("technical document.pdf"),
          writeTechnicalDocument(dataset, dir.filePath(QStringLiteral("technical document.pdf"))));
    write(QStringLiteral("help.pdf"), writeUserGuide(dir.filePath(QStringLiteral("help.pdf"))));
    return failed;
}

}  // namespace vitrana::documents
