// What the documents say of where a dataset's costs come from: the
// compiled-in dataset's basis only for it, a file's own basis where it
// states one, and "Cost basis: not stated" where it states none; the cost
// in the file's currency.
#include "RunProgram.h"
#include "core/dataset/DatasetFile.h"
#include "core/selection/Criteria.h"
#include "documents/reports/MatrixDocument.h"
#include "documents/reports/OptionReport.h"
#include "documents/reports/TechnicalDocument.h"
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace vitrana;
using namespace vitrana::documents;

namespace {

// Two options with a cost at every orientation, after the metadata lines.
FacadeDataset fileDataset(const std::string& metadata)
{
    std::string text = metadata + "option,name,orientation,cost\n";
    for (int option = 1; option <= 2; ++option) {
        for (std::string_view o : OrientationNames)
            text += std::to_string(option) + ",Unit " + std::to_string(option) + ",\"" + std::string(o) + "\","
                    + std::to_string(400 + 100 * option) + "\n";
    }
    DatasetFileResult result = readDatasetText("costs.csv", text);
    if (!result.dataset)
        qFatal("%s", result.errors.front().c_str());
    return std::move(*result.dataset);
}

// The text of a PDF without its line breaks and runs of blanks.
QString flatText(const QString& path) { return runProgram(u"pdftotext"_s, {path, u"-"_s}).simplified(); }

}  // namespace

class CostBasisTest : public QObject {
    Q_OBJECT

private slots:
    void everyDocumentStatesTheDatasetsOwnBasis_data()
    {
        QTest::addColumn<QString>("metadata");
        QTest::addColumn<QString>("stated");
        QTest::addRow("a basis of its own") << u"# cost basis: 1Q/2026 London, supply and install\n"_s
                                            << u"Cost basis: 1Q/2026 London, supply and install"_s;
        QTest::addRow("no basis") << QString() << u"Cost basis: not stated"_s;
    }

    void everyDocumentStatesTheDatasetsOwnBasis()
    {
        QFETCH(QString, metadata);
        QFETCH(QString, stated);
        const FacadeDataset d = fileDataset(metadata.toStdString());
        QTemporaryDir dir;
        const QString report = dir.filePath(u"report.pdf"_s);
        const QString matrix = dir.filePath(u"matrix.pdf"_s);
        const QString technical = dir.filePath(u"technical.pdf"_s);
        QCOMPARE(writeOptionReport(d, 1, report), QString());
        QCOMPARE(writeMatrix(d, matrix), QString());
        QCOMPARE(writeTechnicalDocument(d, technical), QString());
        for (const QString& path : {report, matrix, technical}) {
            const QString text = flatText(path);
            QVERIFY2(text.contains(stated), qPrintable(path + u": "_s + text));
            QVERIFY2(!text.contains(u"2004"_s), qPrintable(path));
        }
    }

    void theBuiltInDatasetKeepsItsBasis()
    {
        const FacadeDataset d = FacadeDataset::loaded();
        QTemporaryDir dir;
        const QString report = dir.filePath(u"report.pdf"_s);
        QCOMPARE(writeOptionReport(d, 5, report), QString());
        QVERIFY(flatText(report).contains(u"based on 1Q/2004 South East England numbers"_s));
    }

    void theCostIsInTheFilesCurrency()
    {
        const FacadeDataset d = fileDataset("# currency: €\n");
        const std::vector<Criterion> criteria = criteriaInUse(d);
        QCOMPARE(std::string(criterionByKey(criteria, "cost")->unit), std::string("€/m² façade area"));
        QCOMPARE(std::string(criterionByKey(criteriaInUse(fileDataset("")), "cost")->unit),
                 std::string("£/m² façade area"));
    }
};

QTEST_MAIN(CostBasisTest)
#include "CostBasisTest.moc"
