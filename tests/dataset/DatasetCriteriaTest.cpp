// What a dataset file may leave out and what it may add: every figure but
// the option's identity is optional, a criterion of the file's own says how
// it adds up over a building, and the file may state where its figures come
// from.
#include "core/dataset/DatasetFile.h"
#include "core/selection/Criteria.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace vitrana;

namespace {

// Eight rows of each option, `columns` after option, name and orientation,
// every figure `value`.
std::string fileOf(const std::string& columns, int options, const std::string& value = "3.5",
                   const std::string& before = "")
{
    // Columns are counted by their quotes, not their commas, because a header such as "u_value
    // (W/m²K, lower)" holds a comma itself. Four quotes make two columns. A column passed without
    // quotes would not be counted, and its rows would come out one field short.
    const std::size_t count = columns.empty() ? 0 : std::count(columns.begin(), columns.end(), '"') / 2;
    // The text in before is put in as it stands, so it must end with a line break, and each line
    // of it moves the header down by one. The comma is left out when there are no columns, as it
    // would otherwise start a fourth, nameless one.
    std::string text = before + "option,name,orientation" + (columns.empty() ? "" : ",") + columns + "\n";
    for (int number = 1; number <= options; ++number) {
        // Orientations count from 1 to OrientationCount inclusive. For fileOf("\"cost\"", 1,
        // "400") each row reads 1,P1, the orientation's name, 400.
        for (int o = 1; o <= OrientationCount; ++o) {
            text += std::to_string(number) + ",P" + std::to_string(number) + "," + std::string(orientationName(o));
            // Adds as many values as the header has extra columns, so rows and header agree in
            // length.
            for (std::size_t i = 0; i < count; ++i)
                text += "," + value;
            text += "\n";
        }
    }
    return text;
}

// For texts that are meant to be valid. A rejected text throws with its first error as the
// message, which GoogleTest reports as a failure of the calling test, so callers need no check of
// their own.
FacadeDataset read(const std::string& text)
{
    DatasetFileResult result = readDatasetText("f.csv", text);
    // Relies on the reader giving at least one error whenever it gives no dataset, since front()
    // of an empty list is undefined. BadCriteriaFiles checks that rule.
    if (!result.dataset)
        throw std::runtime_error(result.errors.front());
    // The dataset sits inside the local result, so without the move it would be copied on return.
    return std::move(*result.dataset);
}

// Keeps the order criteriaInUse gives, so the comparisons below check the order of the criteria as
// well as which ones are present.
std::vector<std::string> keys(const FacadeDataset& d)
{
    std::vector<std::string> list;
    for (const Criterion& c : criteriaInUse(d))
        list.emplace_back(c.key);
    return list;
}

TEST(DatasetCriteria, AFileOfOnlyItsOwnCriteriaHasThemAndNothingElse)
{
    const FacadeDataset d = read(fileOf("\"u_value (W/m²K, lower)\",\"g_value (-, higher)\"", 2));
    // The keys come out with hyphens where the header has underscores, in the order of the file's
    // columns.
    EXPECT_EQ(keys(d), (std::vector<std::string>{"u-value", "g-value"}));
    EXPECT_EQ(d.heldFigures().count(), 0u);
    EXPECT_TRUE(d.glazingTypes().empty());
    // A glazing type the file left out reads as an empty name, while the option's own name, which
    // every file must give, is kept.
    EXPECT_EQ(d.glazingTypeName(2), "");
    EXPECT_EQ(d.optionName(2), "P2");
    // The first argument counts figures from 0, so 1 is g_value; option 2 and orientation 5 count
    // from 1.
    EXPECT_EQ(d.ownFigure(1, 2, 5), 3.5);
    EXPECT_FALSE(d.isBuiltIn());
}

// Which catalogue rows a file's known columns give: the annual total only
// with both demands, the cost index with the cost or its own column.
TEST(DatasetCriteria, DerivedCriteriaNeedWhatTheyAreWorkedOutFrom)
{
    // Heating alone gives no total. A cost column gives two criteria, cost and its index, but a
    // cost_index column gives only the index, because the cost cannot be worked back from it. The
    // key is not always the column name with hyphens: daylight_factor becomes daylight.
    const struct {
        const char* columns;
        std::vector<std::string> criteria;
    } cases[] = {
        {"\"annual_heating\",\"annual_cooling\"", {"annual-heating", "annual-cooling", "annual-total"}},
        {"\"annual_heating\"", {"annual-heating"}},
        {"\"cost\"", {"cost", "cost-index"}},
        {"\"cost_index\"", {"cost-index"}},
        {"\"peak_solar\",\"daylight_factor\"", {"peak-solar", "daylight"}},
    };
    for (const auto& c : cases) {
        // The known columns need no quotes; fileOf counts them by theirs.
        EXPECT_EQ(keys(read(fileOf(c.columns, 1))), c.criteria) << c.columns;
    }
}

TEST(DatasetCriteria, TheCostIndexOfAFileWithCostsAndNoIndexIsWorkedOut)
{
    // Written out by hand because fileOf gives each option the same figure, and an index needs two
    // different costs to show anything.
    std::string text = "option,name,orientation,cost\n";
    // Only the first pair names its type; the braces of the second take it from there. Both
    // options are called P, so the number alone tells them apart.
    for (const auto& [number, cost] : {std::pair{1, 400}, {2, 500}}) {
        for (int o = 1; o <= OrientationCount; ++o)
            text +=
                std::to_string(number) + ",P," + std::string(orientationName(o)) + "," + std::to_string(cost) + "\n";
    }
    const FacadeDataset d = read(text);
    // 100 × 500 / 400 = 125.
    EXPECT_EQ(d.CostIndex(2), 125.0);
    // The file has no shading column, so the figure counts as not held, yet asking for it still
    // gives an answer: WithoutShading.
    EXPECT_FALSE(d.holds(BuiltInFigure::Shading));
    EXPECT_EQ(d.GlzShding(1), WithoutShading);
}

TEST(DatasetCriteria, TheBuiltInDatasetHasEveryCatalogueRow)
{
    const FacadeDataset d = FacadeDataset::loaded();
    // The full list in catalogue order, so a row added, dropped or moved has to be changed here
    // too. It includes cost-index, which rank refuses as a weight.
    EXPECT_EQ(keys(d), (std::vector<std::string>{"peak-heating", "peak-cooling", "peak-solar", "annual-heating",
                                                 "annual-cooling", "annual-total", "daylight", "cost", "cost-index"}));
    EXPECT_TRUE(d.isBuiltIn());
    // The built-in dataset states no provenance: it equals a default-made one.
    EXPECT_EQ(d.provenance(), DatasetProvenance{});
}

TEST(DatasetCriteria, TheCatalogueRowsAddUpAsTheirUnitsSay)
{
    // A sample of six of the nine rows, with at least one for each of the four rules used here.
    const std::pair<CriterionId, AddingUp> rules[] = {
        {CriterionId::PeakHeating, AddingUp::Peak},           {CriterionId::PeakSolar, AddingUp::Peak},
        {CriterionId::AnnualHeating, AddingUp::PerFloorArea}, {CriterionId::AnnualTotal, AddingUp::PerFloorArea},
        {CriterionId::DaylightFactor, AddingUp::Mean},        {CriterionId::Cost, AddingUp::PerFacadeArea},
    };
    for (const auto& [id, rule] : rules)
        EXPECT_EQ(criterion(id).addingUp, rule) << criterion(id).key;
}

// The header's third item, else the unit's ending, decides; a unit may hold
// a comma of its own.
TEST(DatasetCriteria, AnOwnCriterionAddsUpByItsWordElseByItsUnit)
{
    // The unit is what stands before the direction word, commas included: "l, per m², lower, per
    // floor m²" gives the unit "l, per m²" and the word "per floor m²". In upkeep the unit ends in
    // façade area but the word mean wins, and in glare peak replaces the Mean that a bare % gives
    // in sda.
    const struct {
        const char* header;
        std::string unit;
        AddingUp rule;
    } cases[] = {
        {"embodied_carbon (kgCO2e/m² façade area, lower)", "kgCO2e/m² façade area", AddingUp::PerFacadeArea},
        {"lighting (kWh/m² floor area, lower)", "kWh/m² floor area", AddingUp::PerFloorArea},
        {"sda (%, higher)", "%", AddingUp::Mean},
        {"glare (%, lower, peak)", "%", AddingUp::Peak},
        {"carbon (kgCO2e/m², lower, per façade m²)", "kgCO2e/m²", AddingUp::PerFacadeArea},
        {"water (l, per m², lower, per floor m²)", "l, per m²", AddingUp::PerFloorArea},
        {"upkeep (£/m² façade area, lower, mean)", "£/m² façade area", AddingUp::Mean},
    };
    for (const auto& c : cases) {
        // The quotes serve twice: they keep the header's commas inside one CSV field, and fileOf
        // counts the column by them.
        const FacadeDataset d = read(fileOf("\"" + std::string(c.header) + "\"", 1));
        // Must stop the test on failure, since front() below needs at least one figure.
        ASSERT_EQ(d.ownFigures().size(), 1u) << c.header;
        const OwnFigure& figure = d.ownFigures().front();
        EXPECT_EQ(figure.unit, c.unit) << c.header;
        EXPECT_EQ(figure.addingUp, c.rule) << c.header;
        // The file has no other figure column, so the first criterion in use is the file's own,
        // and it must carry the same rule as the figure it comes from.
        EXPECT_EQ(criteriaInUse(d).front().addingUp, c.rule) << c.header;
        // Written back, the header reads as the same figure.
        const FacadeDataset again = read(fileOf("\"" + ownFigureHeader(figure) + "\"", 1));
        EXPECT_EQ(again.ownFigures().front().addingUp, c.rule) << ownFigureHeader(figure);
        EXPECT_EQ(again.ownFigures().front().unit, c.unit) << ownFigureHeader(figure);
    }
    // The third argument picks the direction: true writes higher, false lower. Mean is what %
    // already stands for, so no third item is written; Peak differs from it and has to be spelled
    // out, or reading the header back would give Mean.
    EXPECT_EQ(ownFigureHeader(OwnFigure::named("sda", "%", true)), "sda (%, higher)");
    EXPECT_EQ(ownFigureHeader(OwnFigure::named("glare", "%", false, AddingUp::Peak)), "glare (%, lower, peak)");
}

TEST(DatasetCriteria, ACsvFileStatesItsProvenanceAboveItsHeader)
{
    // The cost basis holds a comma and its key a blank, so both must survive in a file whose
    // separator is the comma.
    const std::string before = "# title: Firm catalogue 2026\n# source: Supplier sheets\n"
                               "# cost basis: 1Q/2026 London, supply and install\n# currency: €\n";
    const FacadeDataset d = read(fileOf("\"carbon (kg, lower)\"", 1, "2", before));
    EXPECT_EQ(d.provenance(),
              (DatasetProvenance{"Firm catalogue 2026", "Supplier sheets", "1Q/2026 London, supply and install", "€"}));
    // The rows below the metadata are still read as usual: figure 0, option 1, orientation 1.
    EXPECT_EQ(d.ownFigure(0, 1, 1), 2.0);
}

TEST(DatasetCriteria, ASemicolonFileFindsItsSeparatorBelowItsProvenance)
{
    // The title holds a semicolon and the costs use a decimal comma, so the separator has to be
    // judged from the header line, not from the first line or from the rows.
    std::string text = "# title: Studie; Zürich\n# currency: CHF\noption;name;orientation;cost\n";
    for (int o = 1; o <= OrientationCount; ++o)
        text += "1;A;" + std::string(orientationName(o)) + ";612,5\n";
    const FacadeDataset d = read(text);
    EXPECT_EQ(d.FacCost(1), 612.5);
    // The title comes back whole, not cut at its semicolon.
    EXPECT_EQ(d.provenance().title, "Studie; Zürich");
    EXPECT_EQ(d.provenance().currency, "CHF");
}

// The eight records of one option, with metadata before or after them.
std::string jsonWithMetadata(const std::string& metadata, bool after = false)
{
    std::string records = "\"records\": [\n";
    // The comma goes in front of each record but the first, because JSON allows none after the
    // last.
    for (int o = 1; o <= OrientationCount; ++o)
        records += std::string(o > 1 ? ",\n" : "") + "{\"option\": 1, \"name\": \"A\", \"orientation\": \""
                   + std::string(orientationName(o)) + "\", \"cost\": 400}";
    records += "\n]";
    const std::string item = "\"metadata\": " + metadata;
    return after ? "{" + records + ", " + item + "}" : "{" + item + ",\n" + records + "}";
}

TEST(DatasetCriteria, AJsonFileStatesItsProvenanceInMetadata)
{
    // JSON spells the key cost_basis with an underscore, where the CSV lines write "cost basis".
    // The source is left out and reads as empty.
    DatasetFileResult result =
        readDatasetText("f.json", jsonWithMetadata("{\"title\": \"T\", \"cost_basis\": \"B\", \"currency\": \"$\"}"));
    ASSERT_TRUE(result.dataset) << result.errors.front();
    EXPECT_EQ(result.dataset->provenance(), (DatasetProvenance{"T", "", "B", "$"}));
    // The same item after the records: its place in the object must not matter.
    result = readDatasetText("f.json", jsonWithMetadata("{\"source\": \"S\"}", true));
    ASSERT_TRUE(result.dataset) << result.errors.front();
    EXPECT_EQ(result.dataset->provenance().source, "S");
}

struct BadFile {
    const char* name;
    std::string text;
    // The complete first error: file name, line and place, then the message.
    std::string firstError;
};

// GoogleTest finds this by the type's namespace, so it must stay beside BadFile. Without it a
// failure would print the struct as raw bytes.
void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class BadCriteriaFiles : public testing::TestWithParam<BadFile> {};

TEST_P(BadCriteriaFiles, GiveOneLineAtTheirPlaceAndNoDataset)
{
    // The name is f.csv for the JSON texts as well, so the reader has to recognise JSON by its
    // content, and the expected errors begin with f.csv there too.
    const DatasetFileResult result = readDatasetText("f.csv", GetParam().text);
    EXPECT_FALSE(result.dataset.has_value());
    ASSERT_FALSE(result.errors.empty());
    // Only the first error is compared; a text may give more.
    EXPECT_EQ(result.errors.front(), GetParam().firstError);
}

// In CSV errors the second number counts fields, not characters: 1:4 is the first column after
// option, name and orientation, and one metadata line above the header makes it 2:4. In
// JsonLongCurrency it is the character, as the key follows a line break and one blank. EURO fails
// by its length, four characters where CHF has three. The errors that list the known columns quote
// them in full, so a new column changes those texts.
INSTANTIATE_TEST_SUITE_P(
    Table, BadCriteriaFiles,
    testing::Values(
        BadFile{"NoFigure", fileOf("", 1),
                "f.csv:1:1: the header names none of the figures (one of daylight_factor, cost, cost_index, "
                "peak_heating, peak_cooling, peak_solar, annual_heating, annual_cooling, or a criterion of the "
                "file's own)"},
        BadFile{"NoIdentity", "cost\n400\n",
                "f.csv:1:1: the header lacks option, name, orientation (a header naming option, name and "
                "orientation; the other columns may be left out)"},
        BadFile{"UnknownAddingUp", fileOf("\"carbon (kg/m², lower, per m²)\"", 1),
                "f.csv:1:4: the adding-up \"per m²\" of \"carbon (kg/m², lower, per m²)\" is unknown (per façade "
                "m², per floor m², mean or peak)"},
        BadFile{"LongCurrency", fileOf("\"cost\"", 1, "400", "# title: T\n# currency: EURO\n"),
                "f.csv:2:1: the currency \"EURO\" is no symbol (a currency symbol of 1 to 3 characters, such as € or "
                "CHF)"},
        BadFile{"EmptyCurrency", fileOf("\"cost\"", 1, "400", "# currency:\n"),
                "f.csv:1:1: the currency \"\" is no symbol (a currency symbol of 1 to 3 characters, such as € or "
                "CHF)"},
        BadFile{"UnknownMetadata", fileOf("\"cost\"", 1, "400", "# titel: T\n"),
                "f.csv:1:1: the metadata item \"titel\" is unknown (\"key: value\" with a key of title, source, "
                "cost basis, currency)"},
        BadFile{"MetadataTwice", fileOf("\"cost\"", 1, "400", "# title: A\n# title: B\n"),
                "f.csv:2:1: the metadata item \"title\" appears twice (each item once)"},
        BadFile{"MetadataAfterHeader", "option,name,orientation,cost\n# title: T\n1,A,North,400\n",
                "f.csv:2:1: a metadata line after the header (\"# key: value\" lines before the header only)"},
        BadFile{"HeaderProblemOnItsOwnLine", fileOf("\"costt\"", 1, "400", "# title: T\n"),
                "f.csv:2:4: unknown column \"costt\"; did you mean \"cost\"? (one of option, name, glazing_type, "
                "shading, daylight_factor, cost, cost_index, orientation, peak_heating, peak_cooling, peak_solar, "
                "annual_heating, annual_cooling, benchmark, or a criterion of the file's own as \"key (unit, "
                "lower)\" or \"key (unit, higher)\")"},
        BadFile{"JsonLongCurrency", jsonWithMetadata("{\"title\": \"T\",\n \"currency\": \"EURO\"}"),
                "f.csv:2:2: the currency \"EURO\" is no symbol (a currency symbol of 1 to 3 characters, such as € or "
                "CHF)"},
        BadFile{"JsonMetadataNotText", jsonWithMetadata("{\"title\": [\"T\"]}"),
                "f.csv:1:1: the JSON text is not a list of records ({\"records\": [...]} with one object per option "
                "and orientation)"},
        BadFile{"JsonMetadataTwice", jsonWithMetadata("{}, \"metadata\": {}"),
                "f.csv:1:1: the JSON text is not a list of records ({\"records\": [...]} with one object per option "
                "and orientation)"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
