#include "documents/guide/UserGuide.h"

#include "Version.h"
#include "core/figures/ChartData.h"
#include "documents/pdf/DocumentWriter.h"
#include "documents/reports/FigureCells.h"

#include <QFile>

#include <functional>

namespace vitrana::documents {
namespace {

// Pictures as wide as the page allows, up to their size on screen, so that
// the windows' text prints at a readable size.
constexpr double PictureHeight = 360;

struct Step {
    QString title;
    QStringList paragraphs;
    QImage picture;
    QString caption;
    QStringList bullets;
    // What the step shows after its bullets, laid out by the step itself.
    std::function<void(PdfCanvas&)> more = {};
};

double pictureHeight(PdfCanvas& canvas, const Step& step)
{
    if (step.picture.isNull())
        return 0;
    return PdfCanvas::imageSize(step.picture, canvas.width(), PictureHeight).height()
           + canvas.textHeight(step.caption, documentFont(9), canvas.width(), Qt::TextWordWrap) + 18;
}

// The heading, the paragraphs and what comes first after them: they stay on one page.
double openingHeight(PdfCanvas& canvas, const Step& step)
{
    double height = canvas.textHeight(step.title, documentFont(13, true), canvas.width(), Qt::TextWordWrap) + 7;
    for (const QString& text : step.paragraphs)
        height += canvas.paragraphHeight(text);
    if (!step.picture.isNull())
        return height + pictureHeight(canvas, step);
    if (!step.bullets.isEmpty())
        return height
               + canvas.textHeight(step.bullets.first(), documentFont(10), canvas.width() - 15, Qt::TextWordWrap);
    return height;
}

double stepHeight(PdfCanvas& canvas, const Step& step)
{
    double height = openingHeight(canvas, step);
    for (const QString& text : step.bullets.mid(step.picture.isNull() ? 1 : 0))
        height += canvas.textHeight(text, documentFont(10), canvas.width() - 15, Qt::TextWordWrap) + 3;
    return height;
}

// A step of the guide, kept on one page with its picture when it fits one;
// a longer one starts where its opening fits.
void write(PdfCanvas& canvas, const Step& step)
{
    const double whole = stepHeight(canvas, step);
    canvas.ensureRoom(step.more || whole >= canvas.bottom() ? openingHeight(canvas, step) : whole);
    canvas.section(step.title);
    for (const QString& text : step.paragraphs)
        canvas.paragraph(text, 10, true);
    if (!step.picture.isNull())
        canvas.image(step.picture, canvas.width(), PictureHeight, step.caption);
    for (const QString& text : step.bullets)
        canvas.bullet(text);
    if (step.more)
        step.more(canvas);
    canvas.skip(6);
}

// A command-line example: the sentence leading into it, the command and
// what it prints.
struct Example {
    QString step;
    QString leadIn;
    QStringList lines;
};

// The step the examples belong to until a line "@ NAME" names another.
const QString CommandLineStep = QStringLiteral("command line");

// Tabs set at every eighth column, as a terminal shows them.
QString withoutTabs(const QString& line)
{
    QString spaced;
    for (const QChar c : line) {
        if (c == u'\t')
            spaced += QString(8 - spaced.size() % 8, u' ');
        else
            spaced += c;
    }
    return spaced;
}

// The examples as the build ran them with its vitrana-cli.
QList<Example> cliExamples()
{
    QFile file(QStringLiteral(":/documents/cli-examples.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Example> examples;
    QString step = CommandLineStep;
    QString leadIn;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("@ "))) {
            step = line.mid(2);
        } else if (line.startsWith(QStringLiteral(": "))) {
            leadIn = line.mid(2);
        } else if (line.startsWith(QStringLiteral("$ "))) {
            examples << Example{step, leadIn, {line}};
            leadIn.clear();
        } else if (!examples.isEmpty()) {
            examples.last().lines << withoutTabs(line);
        }
    }
    for (Example& example : examples) {
        while (example.lines.last().trimmed().isEmpty())
            example.lines.removeLast();
    }
    return examples;
}

// The examples of one step.
void writeExamples(PdfCanvas& canvas, const QString& step)
{
    for (const Example& example : cliExamples()) {
        if (example.step != step)
            continue;
        // The lead-in stays with the start of its example.
        canvas.ensureRoom(canvas.paragraphHeight(example.leadIn) + canvas.codeStartHeight(example.lines));
        canvas.paragraph(example.leadIn, 10, true);
        canvas.code(example.lines);
    }
}

// What a step shows after its bullets: its command-line examples.
std::function<void(PdfCanvas&)> examplesOf(const QString& step)
{
    return [step](PdfCanvas& canvas) { writeExamples(canvas, step); };
}

// The titles of the steps in two columns, each with its page and a link to it.
void writeContents(PdfCanvas& canvas, const QList<Step>& steps)
{
    QStringList titles;
    for (const Step& step : steps)
        titles << step.title;
    canvas.heading(QStringLiteral("Contents"), 11);
    canvas.contents(titles);
    canvas.skip(6);
}

// "0 to 200".
QString scaleText(const AxisScale& scale)
{
    return QStringLiteral("%1 to %2").arg(figureText(scale.minimum), figureText(scale.maximum));
}

QString gridStepText(const AxisScale& scale) { return figureText((scale.maximum - scale.minimum) / scale.divisions); }

// The cost chart's two fixed scales, as the charts window draws them; with
// no option charted the chart still has its scales.
QString costChartText(const FacadeDataset& d)
{
    const ChartContent costs = assembleCharts(d, PassFlags(), 0, 1, QString())[CostChartIndex];
    const AxisScale index = costs.valueScale.value();
    const AxisScale cost = costs.secondaryAxis.value().scale;
    return QStringLiteral("The cost chart has two scales for one set of bars. The left scale reads the cost index, %1, "
                          "where the benchmark's cost is %2; the right scale reads the same bar as façade cost, %3 "
                          "£/m² façade area, since the benchmark's %4 £/m² is index %2. Each grid line is %5 index "
                          "points or %6 £/m².")
        .arg(scaleText(index), figureText(d.CostIndex(d.benchmarkOption())), scaleText(cost),
             figureText(d.FacCost(d.benchmarkOption())), gridStepText(index), gridStepText(cost));
}

// The picture of a step, by the name the guide's text gives it.
QImage namedPicture(const GuidePictures& pictures, const QString& name)
{
    const QList<QPair<QString, const QImage*>> named = {
        {QStringLiteral("splash"), &pictures.splash},
        {QStringLiteral("start"), &pictures.start},
        {QStringLiteral("listed"), &pictures.listed},
        {QStringLiteral("charts"), &pictures.charts},
        {QStringLiteral("costs"), &pictures.costs},
        {QStringLiteral("trade-offs"), &pictures.tradeOffs},
        {QStringLiteral("compare"), &pictures.compare},
        {QStringLiteral("ranking"), &pictures.ranking},
        {QStringLiteral("building"), &pictures.building},
        {QStringLiteral("building-ranking"), &pictures.buildingRanking},
        {QStringLiteral("whole-life"), &pictures.wholeLife},
        {QStringLiteral("options"), &pictures.options},
        {QStringLiteral("definitions"), &pictures.definitions},
        {QStringLiteral("about"), &pictures.about},
        {QStringLiteral("message"), &pictures.message},
    };
    for (const auto& [picture, image] : named) {
        if (picture == name)
            return *image;
    }
    return {};
}

// The guide's text (guide.txt, compiled in) with its placeholders filled:
// the dataset's number of options, the program's version and the cost
// chart's scales.
QString guideText(const FacadeDataset& d)
{
    QFile file(QStringLiteral(":/documents/guide.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll())
        .replace(QStringLiteral("{options}"), QString::number(d.optionCount()))
        .replace(QStringLiteral("{version}"), QStringLiteral(VITRANA_VERSION))
        .replace(QStringLiteral("{cost chart}"), costChartText(d));
}

// The opening paragraphs and the steps of the guide's text: a line "= TITLE"
// starts a step, "picture:", "caption:" and "examples:" lines right after it
// set its picture, caption and examples, then each line is a paragraph, or a
// bullet when it starts "- ". Lines starting "#" and blank lines are left out.
QList<Step> readSteps(const QString& text, const GuidePictures& pictures, QStringList& opening)
{
    QList<Step> steps;
    bool heading = false;
    for (const QString& line : text.split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#')) {
            heading = false;
            continue;
        }
        if (line.startsWith(QStringLiteral("= "))) {
            steps << Step{line.mid(2), {}, {}, {}, {}};
            heading = true;
        } else if (steps.isEmpty()) {
            opening << line;
        } else if (heading && line.startsWith(QStringLiteral("picture: "))) {
            steps.last().picture = namedPicture(pictures, line.mid(9));
        } else if (heading && line.startsWith(QStringLiteral("caption: "))) {
            steps.last().caption = line.mid(9);
        } else if (heading && line.startsWith(QStringLiteral("examples: "))) {
            steps.last().more = examplesOf(line.mid(10));
        } else if (line.startsWith(QStringLiteral("- "))) {
            steps.last().bullets << line.mid(2);
        } else {
            steps.last().paragraphs << line;
        }
    }
    return steps;
}

}  // namespace

QString writeUserGuide(const FacadeDataset& d, const GuidePictures& pictures, const QString& path)
{
    const DocumentInfo info{QStringLiteral("Using Vitrana"),
                            QStringLiteral("How to choose a glazed façade option with Vitrana: every window, menu, "
                                           "message, chart and report"),
                            QPageLayout::Portrait};
    QStringList opening;
    const QList<Step> steps = readSteps(guideText(d), pictures, opening);
    return writeDocument(path, info, [&](PdfCanvas& canvas) {
        canvas.heading(info.title, 18);
        for (const QString& text : opening)
            canvas.paragraph(text, 10, true);
        writeContents(canvas, steps);
        for (const Step& step : steps)
            write(canvas, step);
    });
}

}  // namespace vitrana::documents
