// Reading JSON datasets: malformed text is refused whole where its fault
// is, and escapes and number forms read as the CSV twin does.
#include "DatasetTexts.h"
#include "core/dataset/DatasetFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace vitrana;
using namespace vitrana::testing_texts;

namespace {

// JSON that is not JSON, in every part of a record a reader may take
// without looking closely (a field's array, a text without escapes, a key):
// each is refused whole at the place the fault is found, nothing of its
// records reported.
struct MalformedJson {
    // Used as the test's name, so it must be unique and contain no spaces.
    const char* name;
    std::string from;
    std::string to;
    // The line and the byte in it, both counted from 1, then the message; the test puts the file
    // name in front.
    std::string error;
};

class MalformedJsonFiles : public testing::TestWithParam<MalformedJson> {};

// Comparing the whole list means that exactly one problem is allowed: records that were sound
// before the fault must not add any of their own.
TEST_P(MalformedJsonFiles, AreRefusedWhereTheFaultIs)
{
    const DatasetFileResult result = readDatasetText("f.json", replaced(validJson(2), GetParam().from, GetParam().to));
    EXPECT_FALSE(result.dataset);
    EXPECT_EQ(result.errors, std::vector<std::string>{"f.json:" + GetParam().error});
}

const std::string Malformed = ": the JSON text is malformed (valid JSON)";

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedJsonFiles,
    testing::Values(MalformedJson{"NoCommaBetweenFields", "\"option\": 1,", "\"option\": 1", "2:19" + Malformed},
                    MalformedJson{"NoColon", "\"option\": 1,", "\"option\" 1,", "2:11" + Malformed},
                    MalformedJson{"CommaBeforeBrace", "2.1}", "2.1,}", "2:251" + Malformed},
                    MalformedJson{"CommaBeforeBracket", "\n]}", ",\n]}", "18:1" + Malformed},
                    MalformedJson{"UnknownEscape", "\"Option 1\"", "\"Option \\x1\"", "2:32" + Malformed},
                    MalformedJson{"ShortUnicodeEscape", "\"Option 1\"", "\"Option \\u12G4\"", "2:35" + Malformed},
                    MalformedJson{"EscapeInKey", "\"name\"", "\"na\\qme\"", "2:19" + Malformed},
                    MalformedJson{"TabInText", "\"Option 1\"", "\"Option\t1\"", "2:30" + Malformed},
                    MalformedJson{"LeadingZero", "\"cost\": 400", "\"cost\": 0400", "2:103" + Malformed},
                    MalformedJson{"BareMinus", "\"cost\": 400", "\"cost\": -", "2:101" + Malformed},
                    MalformedJson{"NoDigitAfterPoint", "\"cost\": 400", "\"cost\": 400.", "2:104" + Malformed},
                    MalformedJson{"NotANumber", "\"cost\": 400", "\"cost\": NaN", "2:100" + Malformed},
                    MalformedJson{"CutTrue", "\"shading\": 1", "\"shading\": tru", "2:68" + Malformed},
                    MalformedJson{"CutNull", "\"shading\": 1", "\"shading\": nul", "2:68" + Malformed},
                    MalformedJson{"SingleQuotes", "\"Option 1\"", "'Option 1'", "2:23" + Malformed},
                    MalformedJson{"BrokenArrayInAField", "\"Option 1\"", "[1, }", "2:27" + Malformed},
                    MalformedJson{"BrokenObjectInAField", "\"Option 1\"", "{\"a\" 1}", "2:28" + Malformed},
                    MalformedJson{"BrokenMetadata", "{\"records\"", "{\"metadata\": {\"title\": \"a\\q\"}, \"records\"",
                                  "1:27" + Malformed},
                    MalformedJson{"SecondRoot", "\n]}\n", "\n]}\n{}", "19:1" + Malformed},
                    MalformedJson{"Unclosed", "\n]}\n", "\n]\n", "19:1" + Malformed}),
    [](const testing::TestParamInfo<MalformedJson>& info) { return std::string(info.param.name); });

// The two helpers write the same figures, so any difference comes from the reading. Their texts
// must be kept alike if either one changes.
TEST(DatasetFile, JsonReadsAsItsCsvTwin)
{
    const DatasetFileResult csv = readDatasetText("a.csv", validCsv(3));
    const DatasetFileResult json = readDatasetText("a.json", validJson(3));
    ASSERT_TRUE(csv.dataset);
    ASSERT_TRUE(json.dataset) << json.errors.front();
    EXPECT_EQ(everything(*csv.dataset), everything(*json.dataset));
}

TEST(DatasetFile, JsonEscapesAndNumberFormsReadAsTheirCsvTwin)
{
    std::string json = validJson(3);
    // Replaces until nothing matches, so `to` must not contain `from`, or the loop would not end.
    const auto replaceAll = [&json](const std::string& from, const std::string& to) {
        for (std::size_t at; (at = json.find(from)) != std::string::npos;)
            json.replace(at, from.size(), to);
    };
    replaceAll("\"name\": \"Option ", "\"na\\u006de\": \"Opt\\u0069on ");
    // 4.0E+2 is 400, and the space before the comma is allowed in JSON.
    replaceAll("\"cost\": 400,", "\"cost\": 4.0E+2 ,");
    const DatasetFileResult csv = readDatasetText("a.csv", validCsv(3));
    const DatasetFileResult read = readDatasetText("a.json", json);
    ASSERT_TRUE(read.dataset) << read.errors.front();
    EXPECT_EQ(everything(*csv.dataset), everything(*read.dataset));
}

// A file is read in place, in the room its bytes keep past their end; it
// reads as its text does, sound or not, and the faults keep their places.
TEST(DatasetFile, AJsonFileReadsInPlaceAsItsText)
{
    const char* tmp = std::getenv("TMPDIR");
    // The template has to be writable, since mkdtemp puts the real name into the string's own
    // buffer.
    std::string folder = std::string(tmp ? tmp : "/tmp") + "/vitrana-json-XXXXXX";
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    // One text for each outcome: a good dataset, broken syntax, and valid JSON whose record has a
    // field the first one lacks.
    const std::vector<std::string> texts = {validJson(3), replaced(validJson(3), "\"cost\": 400", "\"cost\": 0400"),
                                            replaced(validJson(3), "\"option\": 2,", "\"option\": 2, \"x\": 1,")};
    for (const std::string& text : texts) {
        const std::string path = folder + "/f.json";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read. Binary mode keeps the bytes as they are.
        std::ofstream(path, std::ios::binary) << text;
        const FileReading reading = readDatasetBytes(path);
        // The extra room must be in the capacity and not in the size, so that the text keeps its
        // true length while a reader can use the space behind it.
        EXPECT_GE(reading.bytes.capacity(), reading.bytes.size() + ReadingSlack);
        const DatasetFileResult fromFile = readDatasetFile(path);
        // Gets the same path as the file reading, because each message begins with it and the
        // lists are compared exactly.
        const DatasetFileResult fromText = readDatasetText(path, text);
        EXPECT_EQ(fromFile.errors, fromText.errors);
        // Stops the test if just one of the two gave a dataset, so that both can be dereferenced
        // below.
        ASSERT_EQ(fromFile.dataset.has_value(), fromText.dataset.has_value());
        if (fromFile.dataset) {
            EXPECT_EQ(everything(*fromFile.dataset), everything(*fromText.dataset));
        }
        ::unlink(path.c_str());
    }
    ::rmdir(folder.c_str());
}

}  // namespace
