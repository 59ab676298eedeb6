// The decision record's two whole-life charts, on the building worked by
// hand in tests/appraisal/AppraisalFixtureTest.cpp: each system's bars by
// module and by part, named as the table names them, and the curves of the
// first systems against the benchmark's, circled at the paybacks worked out
// there (carbon in year 3, cost in year 8).
#include "LifeDataset.h"
#include "RecordReading.h"
#include "core/project/Sha256.h"

using namespace record_test;

class RecordWholeLifeChartsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The record of the fixture's building (North 100 m² of façade on 200
    // of floor, South 50 on 100, the plant's prices) over 60 years
    // undiscounted, heating at 0.2 and cooling at 0.1 kgCO2e/kWh; its text.
    QString recordOfTheFixture()
    {
        const QString dataset = m_dir.filePath(u"life.csv"_s);
        writeFile(dataset, QByteArray::fromStdString(lifeDataset()));
        Project project = baseProject("Whole life", "North");
        project.dataset = {false, "life.csv", sha256Hex(lifeDataset())};
        project.building = BuildingInputs{
            {{"North", 1, 100, 200}, {"South", 5, 50, 100}}, CriterionId::Cost, EnergyPrices{0.1, 0.5, 0.2, 2}};
        AppraisalInputs appraisal;
        appraisal.discount = Discount::fixedRate(0);
        appraisal.heatCarbon = CarbonFactor::fixed(0.2);
        appraisal.coolCarbon = CarbonFactor::fixed(0.1);
        project.appraisal = appraisal;
        const FacadeDataset read = readDatasetFile(dataset.toStdString()).dataset.value();
        const documents::DecisionRecordInputs inputs{
            project, read, u"life.csv"_s, sha256Of(dataset), m_dir.filePath(u"office.vitrana"_s), QDate(2026, 12, 16)};
        QString error;
        const QString pdf = m_dir.filePath(u"whole-life.pdf"_s);
        if (!documents::writeDecisionRecord(inputs, pdf, error))
            qWarning() << "the record was not written:" << error;
        return recordText(pdf);
    }

private slots:
    void chartsEachSystemAndMarksThePaybacks()
    {
        const QString text = recordOfTheFixture();
        const QStringList life = sectionLines(text, u"Over the building's life"_s, u"Reproducing the lists"_s);
        QVERIFY(!life.isEmpty());
        const QString section = life.join(u'\n');
        for (const QString& title :
             {u"Carbon over the life by module"_s, u"Life-cycle cost by part"_s, u"Cumulative carbon"_s,
              u"Cumulative discounted cost"_s, u"A1–A3 product"_s, u"B4 replaced"_s, u"B6 energy"_s, u"C end of life"_s,
              u"Capital"_s, u"Replacements"_s, u"Running and upkeep"_s})
            QVERIFY2(section.contains(title), qPrintable(title));
        // The bars come after the table; each system's bar named as there.
        const qsizetype bars = section.indexOf(u"Carbon over the life by module"_s);
        QVERIFY(section.indexOf(u"Option 2"_s, bars) > bars);
        QVERIFY(section.indexOf(u"Best per elevation"_s, bars) > bars);
        // Option 1 is the benchmark and meets itself at once; option 2 pays
        // its carbon back in year 3 and its cost in year 8.
        const qsizetype curves = section.indexOf(u"Cumulative carbon"_s);
        QVERIFY(section.indexOf(u"year 3"_s, curves) > curves);
        QVERIFY(section.indexOf(u"year 8"_s, curves) > curves);
        // The bars' scale: steps of 100,000 kgCO2e up to 400,000, past the
        // benchmark's 322,500.
        QVERIFY(section.indexOf(u"400,000"_s, bars) > bars);
    }
};

QTEST_MAIN(RecordWholeLifeChartsTest)
#include "RecordWholeLifeChartsTest.moc"
