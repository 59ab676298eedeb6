// building --appraisal, run as a user would run it: a dataset with life
// columns worked out by hand, the inputs as the JSON gives them back, the
// order by a life total, a factor path file, a project's appraisal, and the
// usage errors.
#include "CliCases.h"
#include "LifeDataset.h"
#include "OwnFolder.h"
#include "RunProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

std::filesystem::path folder() { return ownFolder("appraisal-cli-"); }

std::string saved(const std::string& name, const std::string& text) { return savedInto(folder(), name, text); }

// {dataset}, {heat} and {project} in a case's arguments stand for files
// made when it runs.
std::vector<std::string> withFiles(std::vector<std::string> args)
{
    const std::string dataset = saved("life.csv", lifeDataset());
    const std::string heat = saved("heat.csv", "year,factor\n1,0.2\n11,0.1\n");
    const std::string project = saved("life.vitrana", lifeProject(dataset, "life_cycle_cost"));
    for (std::string& arg : args) {
        if (arg == "{dataset}")
            arg = dataset;
        else if (arg == "{heat}")
            arg = heat;
        else if (arg == "{project}")
            arg = project;
    }
    return args;
}

// The two elevations, the plant, no discount and factors of 0.2 and 0.1.
std::vector<std::string> fixture(std::vector<std::string> more)
{
    std::vector<std::string> args = {"--dataset",   "{dataset}",      "building", "--elevation",   "North:N:100:200",
                                     "--elevation", "South:S:50:100", "--energy", "0.1:0.5:0.2:2", "--discount",
                                     "0",           "--heat-carbon",  "0.2",      "--cool-carbon", "0.1"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

struct Holds {
    const char* name;
    std::vector<std::string> args;
    // Texts the output must hold, each on one line of it.
    std::vector<std::string> texts;
};

void PrintTo(const Holds& row, std::ostream* out) { *out << row.name; }

class AppraisalCommand : public testing::TestWithParam<Holds> {};

TEST_P(AppraisalCommand, AnswersAsWorkedOut)
{
    const ProcessResult r = runProcess(VITRANA_CLI_PATH, withFiles(GetParam().args));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const std::string& text : GetParam().texts)
        EXPECT_NE(r.out.find(text), std::string::npos) << text << "\nin\n" << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppraisalCommand,
    testing::Values(
        // Option 2 over 150 m² of façade and 300 of floor: A1–A3 100 × 150;
        // replaced at 25 and 50: B4 2 × 110 × 150; C 10 × 150; delivered
        // 14000 kWh of heat and 1500 of cooling a year: B6 60 × 2950. LCC
        // 3 × 52500 + 60 × (1700 + 300). The benchmark: WLC 322500, LCC
        // 273000; level in carbon after 3 years, in cost after 8.
        Holds{"JsonOfTheFixture",
              fixture({"--format", "json"}),
              {R"("appraisal": {"period": 60, "discount": 0, "escalation": 0, "service_life": 30, )"
               R"("heat_carbon": 0.2, "cool_carbon": 0.1, "start_year": null})",
               R"("option": 2, "name": "Better", )",
               R"("payback_years": 6.25, "a1_a3": 15000, "b4": 33000, "b6": 177000, "c": 1500, )"
               R"("whole_life_carbon": 226500, "whole_life_carbon_per_floor_m2": 755, "life_cycle_cost": 277500, )"
               R"("delta_life_cycle_cost": 4500, "delta_whole_life_carbon": -96000, "discounted_payback_years": 8, )"
               R"("carbon_payback_years": 3, "not_stated": [], "per_elevation": [{"elevation": "North", )"
               R"("a1_a3": 10000, "b4": 22000, "b6": 147000, "c": 1000, "whole_life_carbon": 180000, )"
               R"("whole_life_carbon_per_floor_m2": 900, "life_cycle_cost": 195000, "delta_life_cycle_cost": -3000, )"
               R"("delta_whole_life_carbon": -79000, "discounted_payback_years": 7, "carbon_payback_years": 3, )",
               // South: 17500 against 15000, 250 a year less: level at 10.
               R"("elevation": "South", "a1_a3": 5000, "b4": 11000, "b6": 30000, "c": 500, )"
               R"("whole_life_carbon": 46500, "whole_life_carbon_per_floor_m2": 465, "life_cycle_cost": 82500, )"
               R"("delta_life_cycle_cost": 7500, "delta_whole_life_carbon": -17000, "discounted_payback_years": 10, )"
               R"("carbon_payback_years": 5, "not_stated": []}],)",
               // By cost each elevation takes the benchmark: its totals and
               // no difference.
               R"("choices": [{"elevation": "North", "option": 1, "a1_a3": 6000, )",
               R"("a1_a3": 9000, "b4": 9750, "b6": 303000, "c": 750, "whole_life_carbon": 322500, )"
               R"("whole_life_carbon_per_floor_m2": 1075, "life_cycle_cost": 273000, "delta_life_cycle_cost": 0, )"
               R"("delta_whole_life_carbon": 0, "discounted_payback_years": 0, "carbon_payback_years": 0, )"
               R"("not_stated": [])"}},
        // By whole-life carbon option 2 comes first and is each elevation's
        // choice; the order's key is named.
        Holds{"ByWholeLifeCarbon",
              fixture({"--by", "whole-life-carbon", "--format", "csv"}),
              // The dataset's own columns add up too: 100 and 10 kgCO2e/m² ×
              // 150 m², a life of 25 years on all the floor, £2 × 150 a year.
              {"system,options,name,cost,annual_heating,annual_cooling,annual_total,annual_total_per_floor_area,"
               "running_cost,embodied_carbon,end_of_life_carbon,service_life,maintenance_cost,payback_years,a1_a3,b4,"
               "b6,c,whole_life_carbon,whole_life_carbon_per_floor_m2,life_cycle_cost,delta_life_cycle_cost,"
               "delta_whole_life_carbon,discounted_payback_years,carbon_payback_years,not_stated\n",
               "\nsingle,2,Better,52500,7000,3000,10000,33.3333333333333,1700,15000,1500,25,300,6.25,15000,33000,"
               "177000,1500,226500,755,277500,4500,-96000,8,3,\nsingle,1,Benchmark,45000,",
               "\nper elevation,\"2;2\",,52500,7000,3000,10000,33.3333333333333,1700,15000,1500,25,300,,15000,33000,"}},
        // By life-cycle cost the benchmark, £273000, comes before 277500.
        Holds{"ByLifeCycleCostWithoutEnergy",
              {"--dataset", "{dataset}", "building", "--elevation", "North:N:100:200", "--by", "life-cycle-cost"},
              {"best first by life-cycle cost: 2", "Option 1 (Benchmark)", "(taken as 0: energy)",
               "discounted at the Green Book's rates (3.5 % to year 30, 3.0 % to 75, 2.5 % after)",
               "heating 0.21 kgCO2e/kWh, cooling 0.136 kgCO2e/kWh"}},
        // North alone over 20 years, no energy prices: heat delivered 10000
        // and 6000 kWh a year on a path from 0.2 to 0.1 in year 11 (2.55 in
        // all): B6 25500 and 15300. Option 2: 4000 more carbon at the start,
        // 4000 × (0.2 + … + 0.16) = 3600 less by year 5, 4200 by year 6.
        Holds{"AFactorPathFile",
              {"--dataset", "{dataset}", "building", "--elevation", "North:N:100:200", "--discount", "0",
               "--heat-carbon", "{heat}", "--cool-carbon", "0", "--period", "20", "--format", "csv"},
              {"single,1,Benchmark,30000,10000,2000,12000,60,,6000,500,40,100,,6000,0,25500,500,32000,160,32000,0,0,0,"
               "0,energy\n",
               "single,2,Better,35000,6000,1000,7000,35,,10000,1000,25,200,,10000,0,15300,1000,26300,131.5,39000,7000,"
               "-5700,,6,energy\n"}},
        // The project's appraisal and its order by life-cycle cost give the
        // same; a flag given as well wins (a period of 30).
        Holds{"AProjectsAppraisal",
              {"building", "--project", "{project}", "--format", "json"},
              {R"("by": "life-cycle-cost",)",
               R"("appraisal": {"period": 20, "discount": 0, "escalation": 0, "service_life": 30, )"
               R"("heat_carbon": [{"year": 1, "factor": 0.2}, {"year": 11, "factor": 0.1}], "cool_carbon": 0, )"
               R"("start_year": null})",
               R"("b6": 25500, )"}},
        Holds{"AFlagWinsOverTheProject",
              {"building", "--project", "{project}", "--period", "30", "--start-year", "2030", "--format", "json"},
              {R"("appraisal": {"period": 30, "discount": 0, )", R"("start_year": 2030})"}}));

class AppraisalUsageErrors : public testing::TestWithParam<UsageLine> {};

TEST_P(AppraisalUsageErrors, ExitWithStatusTwoAndOneLine)
{
    UsageLine row = GetParam();
    row.args = withFiles(row.args);
    const std::string folderText = folder().string() + "/";
    for (std::size_t at; (at = row.line.find("{folder}")) != std::string::npos;)
        row.line.replace(at, 8, folderText);
    expectUsageLine(row);
}

std::vector<std::string> north(std::vector<std::string> more)
{
    std::vector<std::string> args = {"building", "--elevation", "North:N:100:200"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, AppraisalUsageErrors,
    testing::Values(
        UsageLine{"PeriodNotWhole", north({"--period", "12.5"}),
                  "--period \"12.5\" is not a whole number of years from 1 to 120"},
        UsageLine{"PeriodOf121", north({"--period", "121"}),
                  "--period \"121\" is not a whole number of years from 1 to 120"},
        UsageLine{"PeriodNotANumber", north({"--period", "sixty"}),
                  "--period \"sixty\" is not a decimal number or is too large"},
        UsageLine{"RateOfMinusOne", north({"--discount", "-1"}),
                  "--discount \"-1\" is neither green-book nor a rate above -1 as a fraction (as in 0.035)"},
        UsageLine{"UnknownDiscount", north({"--discount", "treasury"}),
                  "--discount \"treasury\" is neither green-book nor a rate above -1 as a fraction (as in 0.035)"},
        UsageLine{"EscalationOfMinusTwo", north({"--escalation", "-2"}),
                  "--escalation \"-2\" is not a fraction above -1 (as in 0.035)"},
        UsageLine{"ServiceLifeOfZero", north({"--service-life", "0"}),
                  "--service-life \"0\" is not a number of years of 1 or more"},
        UsageLine{"NegativeFactor", north({"--cool-carbon", "-0.1"}),
                  "--cool-carbon \"-0.1\" is not a carbon factor of 0 or more kgCO2e/kWh"},
        UsageLine{"NoSuchPathFile", north({"--heat-carbon", "grid.csv"}),
                  "--heat-carbon \"grid.csv\" is not a factor, and as a file cannot be read: No such file or "
                  "directory"},
        UsageLine{"APathOfTheDataset", north({"--heat-carbon", "{dataset}"}),
                  "--heat-carbon \"{folder}life.csv\" holds no factor path: line 2 is not year,factor"},
        UsageLine{"StartYearNotWhole", north({"--start-year", "2030.5"}),
                  "--start-year \"2030.5\" is not a calendar year from 1 to 9999"},
        UsageLine{"AppraisalTakesNoValue", north({"--appraisal=yes"}), "--appraisal takes no value"},
        UsageLine{"UnknownByNamesTheLifeTotals", north({"--by", "carbon"}),
                  "--by \"carbon\" names no building total; use cost, annual-heating, annual-cooling, "
                  "annual-total, daylight, whole-life-carbon or life-cycle-cost"}));

TEST(AppraisalCommand, AFactorPathOutOfOrderOrNegativeIsRefused)
{
    for (const auto& [text, problem] : std::vector<std::pair<std::string, std::string>>{
             {"2030,0.2\n2025,0.1\n", "the path point 2 is out of order: the years must rise strictly"},
             {"2025,0.2\n2030,-0.1\n", "the path point 2 has a factor that is negative or not a number"},
             {"2025,0.2\n", "the path has fewer than two points"}}) {
        const std::string path = saved("bad-path.csv", text);
        const ProcessResult r = runProcess(VITRANA_CLI_PATH, north({"--cool-carbon", path}));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "vitrana-cli: --cool-carbon \"" + path + "\" holds no factor path: " + problem + "\n");
    }
}

}  // namespace
