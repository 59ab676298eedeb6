/*
 * Runs the main window, where the user states a question (orientation, thresholds, glazing,
 * shading) and lists the façade options that pass it. User edits are written to the project model,
 * and changes in the model come back through followQuestion, which touches the controls only when
 * they differ. Button1 runs the filter on a snapshot of the controls, fills List1 and keeps the
 * snapshot, against which later changes are compared to show the stale notice. A change of dataset
 * empties the list and forgets the snapshot. The controls must be built before any signal is
 * connected or any dataset shown, since those steps use the member pointers directly.
 */
#include "gui/main/MainWindow.h"

#include "core/dataset/Options.h"
#include "core/figures/QtText.h"
#include "core/selection/CriterionRanges.h"
#include "core/selection/OrientationLookup.h"
#include "gui/Controls.h"
#include "gui/EntryComboBox.h"
#include "gui/OrientationCheck.h"
#include "gui/Prompts.h"
#include "gui/PushCheckBox.h"
#include "gui/ShortlistAdding.h"
#include "gui/Twips.h"
#include "gui/WindowStyle.h"
#include "gui/main/AbsentMark.h"
#include "gui/main/DocumentLauncher.h"
#include "gui/main/ResultList.h"
#include "gui/main/StaleNotice.h"
#include "gui/main/ThresholdMark.h"
#include "resources/Pictures.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>

#include <array>
#include <utility>

namespace vitrana {
namespace {

// One threshold criterion's row and the Min/Max row below it. The rows
// follow ThresholdCriteria, which gives each its default text, name and
// unit.
struct CriterionRow {
    // In twips, for the caption line; the Min/Max line lies 360 lower, so a row at 2400 has its
    // ranges at 2760.
    int top;
    // A pointer to the window's member, not to a control: the table exists before any window does,
    // and buildCriteria stores the new control through it.
    QCheckBox* MainWindow::*check;
    // Also the stem of the labels' object names, e.g. ChkBox_DF gives ChkBox_DFCaption and
    // ChkBox_DFMinLabel.
    const char* checkName;
    const char* caption;
    QLineEdit* MainWindow::*threshold;
    const char* thresholdName;
    const char* unit;  // nullptr: no unit label
    QLineEdit* MainWindow::*minBox;
    const char* minName;
    QLineEdit* MainWindow::*maxBox;
    const char* maxName;
};

// The position in this table is also the index into ThresholdCriteria, the range texts and
// FilterInputs::thresholds, so a row moved here alone would show and filter the wrong criterion. A
// row left out would still compile, with null member pointers in its place.
const std::array<CriterionRow, ThresholdCount> CriterionRows = {{
    {2400, &MainWindow::Chkbox_PeakHeating, "Chkbox_PeakHeating",
     "Peak Heating Loads less than or equal to:", &MainWindow::TxtBox_PeakHeatingLoad, "TxtBox_PeakHeatingLoad",
     "(W/m² floor area)", &MainWindow::TxtBox_MinPeakHeating, "TxtBox_MinPeakHeating",
     &MainWindow::TxtBox_MaxPeakHeating, "TxtBox_MaxPeakHeating"},
    {3360, &MainWindow::ChkBox_PeakCooling, "ChkBox_PeakCooling",
     "Peak Cooling Loads less than or equal to:", &MainWindow::TxtBox_PeakCoolingLoad, "TxtBox_PeakCoolingLoad",
     "(W/m² floor area)", &MainWindow::TxtBox_MinPeakCooling, "TxtBox_MinPeakCooling",
     &MainWindow::TxtBox_MaxPeakCooling, "TxtBox_MaxPeakCooling"},
    {4320, &MainWindow::ChkBox_PeakSolar, "ChkBox_PeakSolar",
     "Peak Solar Gains less than or equal to:", &MainWindow::TxtBox_PeakSolar, "TxtBox_PeakSolar", "(W/m² floor area)",
     &MainWindow::TxtBox_MinPeakSolar, "TxtBox_MinPeakSolar", &MainWindow::TxtBox_MaxPeakSolar, "TxtBox_MaxPeakSolar"},
    {5280, &MainWindow::ChkBox_DF, "ChkBox_DF", "Average Daylight Factor greater than:", &MainWindow::TxtBox_DF,
     "TxtBox_DF", nullptr, &MainWindow::TxtBox_MinDF, "TxtBox_MinDF", &MainWindow::TxtBox_MaxDF, "TxtBox_MaxDF"},
    {6240, &MainWindow::ChkBox_Cost, "ChkBox_Cost",
     "Glazed Facade Cost less than or equal to:", &MainWindow::TxtBox_Cost, "TxtBox_Cost", "(£/m² façade area)",
     &MainWindow::TxtBox_MinCost, "TxtBox_MinCost", &MainWindow::TxtBox_MaxCost, "TxtBox_MaxCost"},
}};

// These are twips. The right column ends at 6240 + 2055 = 8295, inside the window's width of 8505,
// and the stale notice (3600 + 4695) ends at the same edge.
constexpr int CheckLeft = 240;
constexpr int CheckSize = 255;
constexpr int CaptionLeft = 600;
constexpr int LabelHeight = 255;
constexpr int BoxHeight = 285;
constexpr int ComboHeight = 315;
constexpr int RightLeft = 6240;
constexpr int RightWidth = 2055;
constexpr int ButtonHeight = 495;

// Names a control to a screen reader; a drop-down box's text part too,
// since that is what holds the focus.
void nameControl(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    // lineEdit() is null for a drop-down box that is not editable, which then keeps just the name
    // on the box itself.
    if (auto* box = qobject_cast<QComboBox*>(control); box && box->lineEdit())
        box->lineEdit()->setAccessibleName(name);
}

// A caption that names a control to a screen reader and moves the focus to
// it when its mnemonic is used.
QLabel* captionFor(QWidget* control, QLabel* caption)
{
    caption->setBuddy(control);
    nameControl(control, caption->text());
    return caption;
}

// What a screen reader says for a range box, e.g. "Peak heating minimum,
// North: 37.2 W/m² floor area".
QString spokenRange(const Criterion& criterion, const char* bound, const QString& orientation, const QString& value)
{
    // All five values go in through one arg() call, so a percent sign in one of them is not taken
    // for a place marker.
    return QStringLiteral("%1 %2, %3: %4 %5")
        .arg(utf8Text(criterion.label), QLatin1String(bound), orientation, value, utf8Text(criterion.unit));
}

}  // namespace

MainWindow::MainWindow(ProjectModel& model, QWidget* parent) : QMainWindow(parent), m_model(model)
{
    // The order matters. The client area comes first because makeFixedWindow needs the central
    // widget, and the controls come before the three connecting steps, which dereference them.
    // showDataset runs after makeFixedWindow so that its caption replaces the plain title given
    // there.
    setObjectName(QStringLiteral("Form1"));
    QWidget* client = look::addWhiteClientArea(this, QStringLiteral("Form1Client"));
    buildControls(client);
    buildMenus();
    coupleCheckBoxes();
    watchInputs();
    writeEditsToModel();
    look::makeFixedWindow(this, look::Frame::Single, QStringLiteral("Vitrana"), 8505, 7635);

    // The load step: ranges for the initial orientation of the model's
    // tables; the application object then opens the options list before
    // this window.
    showDataset();
    followQuestion();
    connect(&m_model, &ProjectModel::datasetChanged, this, &MainWindow::showDataset);
    connect(&m_model, &ProjectModel::questionChanged, this, &MainWindow::followQuestion);
}

void MainWindow::buildControls(QWidget* client)
{
    // Made first so that it lies at the bottom: in Qt a later sibling is stacked above an earlier
    // one. It starts left of and above the client area and reaches beyond its right and lower
    // edges, so the picture covers the whole window.
    Image1 = look::addLabel(client, QStringLiteral("Image1"), QString(), twipsRect(-120, -1440, 9465, 9930));
    Image1->setPixmap(pictures::sharpPicture(pictures::Background, Image1->devicePixelRatioF()));
    Image1->setScaledContents(true);
    Image1->setAccessibleName(QStringLiteral("Photograph of a glazed façade"));

    Label13 =
        look::addLabel(client, QStringLiteral("Label13"), QStringLiteral("Vitrana"), twipsRect(240, 120, 2400, 435));
    Label13->setFont(look::titleFont());

    buildOrientationAndGlazing(client);
    buildCriteria(client);
    buildResults(client);

    Label11 = look::addLabel(client, QStringLiteral("Label11"),
                             QStringLiteral("Note: The max and min values for each performance criterion denote the "
                                            "extremities of the criterion for the selected orientation."),
                             twipsRect(CheckLeft, 7080, 5415, 495));
    Label11->setWordWrap(true);
    Label11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void MainWindow::buildOrientationAndGlazing(QWidget* client)
{
    Combo_Orientation =
        new EntryComboBox(client, QStringLiteral("Combo_Orientation"), twipsRect(1200, 720, 1815, ComboHeight));
    Label27 =
        captionFor(Combo_Orientation, look::addLabel(client, QStringLiteral("Label27"), QStringLiteral("Orientation"),
                                                     twipsRect(CheckLeft, 720, 900, ComboHeight)));
    for (std::string_view name : OrientationNames)
        Combo_Orientation->addItem(QString::fromUtf8(name));
    // Done before the signal is connected, and activated comes only from a user's pick in any
    // case, so Update_MinMax cannot run before buildCriteria has made the boxes it writes to.
    Combo_Orientation->setCurrentIndex(0);
    // Only a pick from the list refreshes the ranges; typing does not.
    connect(Combo_Orientation, &QComboBox::activated, this, &MainWindow::Update_MinMax);

    ChkBox_Glz_Type =
        new PushCheckBox(client, QStringLiteral("ChkBox_Glz_Type"), twipsRect(CheckLeft, 1200, CheckSize, CheckSize));
    Select_Glz_Type =
        new EntryComboBox(client, QStringLiteral("Select_Glz_Type"), twipsRect(CaptionLeft, 1200, 2415, ComboHeight));
    fillGlazingTypes();
    // Matches the unticked box beside it. The coupling in coupleCheckBoxes reacts to changes only,
    // so the starting state has to be set by hand.
    Select_Glz_Type->setEnabled(false);
    nameControl(ChkBox_Glz_Type, QStringLiteral("Glazing Type"));
    nameControl(Select_Glz_Type, QStringLiteral("Glazing Type"));

    ChkBox_Shading =
        new PushCheckBox(client, QStringLiteral("ChkBox_Shading"), twipsRect(CheckLeft, 1800, CheckSize, CheckSize));
    captionFor(ChkBox_Shading, look::addLabel(client, QStringLiteral("LabelShading"),
                                              QStringLiteral("Only Façades Without Shading Devices"),
                                              twipsRect(CaptionLeft, 1800, 3600, LabelHeight)));
}

void MainWindow::fillGlazingTypes()
{
    Select_Glz_Type->clear();
    for (const std::string& entry : dataset().glazingTypes())
        Select_Glz_Type->addItem(QString::fromStdString(entry));
    // Qt selects the first entry added to an empty box, so the selection is cleared after the
    // loop. Clearing it also empties the text, which is why the prompt is set last. The filter
    // reads the index alone, so the prompt never counts as a glazing type.
    Select_Glz_Type->setCurrentIndex(-1);
    Select_Glz_Type->setEditText(QStringLiteral("Glazing Type"));
}

void MainWindow::buildCriteria(QWidget* client)
{
    for (std::size_t i = 0; i < CriterionRows.size(); ++i) {
        const CriterionRow& row = CriterionRows[i];
        const ThresholdCriterion& criterion = ThresholdCriteria[i];
        const QString name = utf8Text(row.checkName);
        this->*row.check = new PushCheckBox(client, name, twipsRect(CheckLeft, row.top, CheckSize, CheckSize));
        QLabel* caption =
            captionFor(this->*row.check, look::addLabel(client, name + QStringLiteral("Caption"), utf8Text(row.caption),
                                                        twipsRect(CaptionLeft, row.top, 3480, LabelHeight)));
        // The cost box is wider, to show a threshold of four digits whole.
        const int boxWidth = row.threshold == &MainWindow::TxtBox_Cost ? 465 : 375;
        // Even the wider cost box ends at 4080 + 465 = 4545, just short of the unit label at 4560;
        // a wider one would run into that label.
        QLineEdit* threshold = look::addTextBox(client, utf8Text(row.thresholdName), utf8Text(criterion.defaultText),
                                                twipsRect(4080, row.top, boxWidth, BoxHeight));
        // The criterion starts unticked, and the first tick enables the box through
        // coupleCheckBoxes.
        threshold->setEnabled(false);
        threshold->setAccessibleName(caption->text());
        // Says below the box when its text is not read as written.
        new ThresholdMark(threshold, utf8Text(criterion.criterion().label), utf8Text(criterion.criterion().unit),
                          twipsRect(4148, row.top + 330, 240, 240));
        this->*row.threshold = threshold;
        if (row.unit) {
            look::addLabel(client, name + QStringLiteral("Unit"), utf8Text(row.unit),
                           twipsRect(4560, row.top, 1620, LabelHeight))
                ->setBuddy(threshold);
        }

        // For the first row the range boxes run from 2760 to 3045, which clears the next row at
        // 3360.
        const int rangeTop = row.top + 360;
        // The range boxes only display figures: they stay disabled, Update_MinMax writes them and
        // filterInputs does not read them.
        this->*row.minBox =
            look::addTextBox(client, utf8Text(row.minName), QString(), twipsRect(1680, rangeTop, 495, BoxHeight));
        look::addLabel(client, name + QStringLiteral("MinLabel"), QStringLiteral("Min Value"),
                       twipsRect(CaptionLeft, rangeTop, 1020, LabelHeight))
            ->setBuddy(this->*row.minBox);
        this->*row.maxBox =
            look::addTextBox(client, utf8Text(row.maxName), QString(), twipsRect(3480, rangeTop, 495, BoxHeight));
        look::addLabel(client, name + QStringLiteral("MaxLabel"), QStringLiteral("Max Value"),
                       twipsRect(2400, rangeTop, 1020, LabelHeight))
            ->setBuddy(this->*row.maxBox);
        (this->*row.minBox)->setEnabled(false);
        (this->*row.maxBox)->setEnabled(false);
    }
}

void MainWindow::buildResults(QWidget* client)
{
    Button1 = look::addButton(client, QStringLiteral("Button1"), QStringLiteral("Show Façade Options"),
                              twipsRect(RightLeft, 720, RightWidth, ButtonHeight));
    // Must exist before the stale notice and the shortlist adding below, which are both handed
    // this pointer.
    List1 = new ResultList(client, QStringLiteral("List1"), twipsRect(RightLeft, 1440, RightWidth, 4545));
    Button2 = look::addButton(client, QStringLiteral("Button2"), QStringLiteral("Show Summary Report"),
                              twipsRect(RightLeft, 6240, RightWidth, ButtonHeight));
    Button3 = look::addButton(client, QStringLiteral("Button3"), QStringLiteral("Show Comparison Charts"),
                              twipsRect(RightLeft, 6960, RightWidth, ButtonHeight));
    connect(Button1, &QPushButton::clicked, this, &MainWindow::Button1_Click);
    connect(Button2, &QPushButton::clicked, this, &MainWindow::showSummaryReport);
    connect(Button3, &QPushButton::clicked, this, &MainWindow::chartsRequested);
    // Above the button that brings the list up to date, over the photograph.
    m_staleNotice = new StaleNotice(List1, twipsRect(3600, 135, 4695, 525));
    offerShortlistAdding(List1, *this, [this] { return List1->selectedOption(); });
}

void MainWindow::coupleCheckBoxes()
{
    // Ticking enables the criterion's input; its text and selection stay.
    for (const CriterionRow& row : CriterionRows) {
        QLineEdit* input = this->*row.threshold;
        // toggled also fires when the program sets the tick, so setControls and markAbsence enable
        // or grey the input without doing so themselves.
        connect(this->*row.check, &QCheckBox::toggled, input, &QWidget::setEnabled);
    }
    connect(ChkBox_Glz_Type, &QCheckBox::toggled, Select_Glz_Type, &QWidget::setEnabled);
}

// Every input the filter reads: a change marks the list out of date until
// the next run.
void MainWindow::watchInputs()
{
    const auto follow = [this] { showWhetherListIsStale(); };
    // The filter reads the orientation as text but the glazing type as an index, so each box is
    // watched for the change that can alter its result.
    connect(Combo_Orientation, &QComboBox::editTextChanged, this, follow);
    connect(Select_Glz_Type, &QComboBox::currentIndexChanged, this, follow);
    for (QCheckBox* box : {ChkBox_Glz_Type, ChkBox_Shading})
        connect(box, &QCheckBox::toggled, this, follow);
    for (const CriterionRow& row : CriterionRows) {
        connect(this->*row.check, &QCheckBox::toggled, this, follow);
        connect(this->*row.threshold, &QLineEdit::textChanged, this, follow);
    }
}

// What the user does to the controls goes into the model, one step each;
// the controls set from the model say nothing back.
void MainWindow::writeEditsToModel()
{
    // The signals used here (activated, textEdited, clicked) come from the user's actions, whereas
    // watchInputs uses those that also fire for changes made by code. Swapping in toggled or
    // textChanged would make setControls write half-set controls back to the model.
    const auto write = [this] { writeQuestion(); };
    for (QComboBox* box : {Combo_Orientation, Select_Glz_Type}) {
        connect(box, &QComboBox::activated, this, write);
        connect(box->lineEdit(), &QLineEdit::textEdited, this, write);
    }
    for (QCheckBox* box : {ChkBox_Glz_Type, ChkBox_Shading})
        connect(box, &QCheckBox::clicked, this, write);
    for (const CriterionRow& row : CriterionRows) {
        connect(this->*row.check, &QCheckBox::clicked, this, write);
        connect(this->*row.threshold, &QLineEdit::textEdited, this, write);
    }
}

void MainWindow::showWhetherListIsStale()
{
    // Compares values instead of remembering that something changed: a threshold altered from 40
    // to 45 and back to 40 takes the notice away again. With no run on record nothing is stale.
    m_staleNotice->setStale(m_lastRunInputs && *m_lastRunInputs != filterInputs());
}

void MainWindow::Update_MinMax()
{
    // While the text is no known orientation, the ranges last shown stay in place.
    const std::optional<int> code = orientationCode(Combo_Orientation->currentText().toStdString());
    if (!code)
        return;
    // The window's locale supplies the decimal mark for the range texts.
    const CriterionRangeTexts texts =
        criterionRangeTexts(criterionRanges(dataset(), *code), locale().decimalPoint().toStdString());
    const QString orientation = Combo_Orientation->currentText();
    for (std::size_t i = 0; i < CriterionRows.size(); ++i) {
        const CriterionRow& row = CriterionRows[i];
        // A criterion the dataset lacks shows a dash in both boxes instead of the texts computed
        // for it.
        const bool absent = !datasetHas(dataset(), ThresholdCriteria[i].criterion());
        const QString min = absent ? QStringLiteral("–") : QString::fromStdString(texts[i].min);
        const QString max = absent ? QStringLiteral("–") : QString::fromStdString(texts[i].max);
        (this->*row.minBox)->setText(min);
        (this->*row.maxBox)->setText(max);
        // The spoken names contain the orientation and the value, so they have to be renewed each
        // time the boxes are.
        const Criterion& criterion = ThresholdCriteria[i].criterion();
        (this->*row.minBox)->setAccessibleName(spokenRange(criterion, "minimum", orientation, min));
        (this->*row.maxBox)->setAccessibleName(spokenRange(criterion, "maximum", orientation, max));
    }
}

void MainWindow::showDataset()
{
    const DatasetSource& source = m_model.datasetSource();
    // An empty name stands for the built-in dataset; for a file the folder is left out.
    m_datasetName = source.isBuiltIn() ? QString() : QFileInfo(source.path).fileName();
    showCaption();
    m_useBuiltIn->setEnabled(!source.isBuiltIn());
    // An empty list, as at the start, describes no run to be out of date.
    m_lastRunInputs.reset();
    // Refilling drops the selection, so the question's glazing type is selected again below; a
    // negative index means none was chosen. The snapshot is already reset at this point, so these
    // changes cannot raise the stale notice.
    fillGlazingTypes();
    if (const int glazing = shownQuestion().glazingIndex; glazing >= 0)
        Select_Glz_Type->setCurrentIndex(glazing);
    // Unticking a missing criterion here does not write to the model, since writeEditsToModel
    // listens to clicked and not to toggled.
    greyAbsentCriteria();
    Update_MinMax();
    OptionPass = PassFlags();
    List1->refill({});
    showWhetherListIsStale();
    // No filter has run, but the list and OptionPass were just emptied, and whoever registered
    // through whenFilterRuns must hear of that too. It comes last so that they find the new state.
    emit filterRan();
}

void MainWindow::setProjectName(const QString& name)
{
    m_projectName = name;
    showCaption();
}

void MainWindow::showCaption()
{
    // Qt replaces [*] with an asterisk while the window is marked as modified and otherwise hides
    // it. A project name takes precedence over the dataset's name: project "Tower" with the brief
    // "North" gives "Vitrana — Tower[*] — North".
    QString subject = m_projectName.isEmpty() ? m_datasetName : m_projectName + QStringLiteral("[*]");
    if (const QString brief = briefCaption(); !brief.isEmpty())
        subject += (subject.isEmpty() ? QString() : QStringLiteral(" — ")) + brief;
    setWindowTitle(subject.isEmpty() ? QStringLiteral("Vitrana") : QStringLiteral("Vitrana — ") + subject);
}

void MainWindow::followQuestion()
{
    const FilterInputs question = shownQuestion();
    // Ends the round trip of the user's own edit: the controls already hold what the model
    // reports. Setting them again would also move the cursor to the end of a text box during
    // typing.
    if (question == filterInputs())
        return;
    // Another orientation shows its ranges, as a pick from the list does.
    const bool turned = question.orientationText != Combo_Orientation->currentText().toStdString();
    // The comparison for turned has to come before this call, which overwrites the old orientation
    // text. The ranges are then refreshed explicitly, because setting the box from code does not
    // emit activated.
    setControls(question);
    if (turned)
        Update_MinMax();
    showWhetherListIsStale();
}

void MainWindow::setControls(const FilterInputs& inputs)
{
    const QString orientation = QString::fromStdString(inputs.orientationText);
    // A known orientation is also selected in the list, so that its index agrees with the text. An
    // unknown one leaves the index alone and is shown as it was typed.
    const int known = Combo_Orientation->findText(orientation, Qt::MatchExactly);
    if (known >= 0)
        Combo_Orientation->setCurrentIndex(known);
    // Comes after the selection, which replaces the edit text with the entry's own.
    Combo_Orientation->setEditText(orientation);
    for (std::size_t i = 0; i < CriterionRows.size(); ++i) {
        (this->*CriterionRows[i].check)->setChecked(inputs.thresholds[i].ticked);
        (this->*CriterionRows[i].threshold)->setText(QString::fromStdString(inputs.thresholds[i].text));
    }
    ChkBox_Glz_Type->setChecked(inputs.glazingTypeTicked);
    Select_Glz_Type->setCurrentIndex(inputs.glazingIndex);
    // Selecting index -1 has emptied the text, so the prompt is put back.
    if (inputs.glazingIndex < 0)
        Select_Glz_Type->setEditText(QStringLiteral("Glazing Type"));
    ChkBox_Shading->setChecked(inputs.shadingTicked);
    // Has to be last: the question may tick a criterion that this dataset lacks, and the ticks set
    // above would otherwise stay on and leave its input enabled.
    greyAbsentCriteria();
}

void MainWindow::greyAbsentCriteria()
{
    const FacadeDataset& d = dataset();
    for (std::size_t i = 0; i < CriterionRows.size(); ++i) {
        const CriterionRow& row = CriterionRows[i];
        // Only the check box is a button, so only it is unticked and disabled by markAbsence. The
        // threshold is greyed through its tick, and the range boxes are disabled already; these
        // three just take the tooltip and description.
        markAbsence({this->*row.check, this->*row.threshold, this->*row.minBox, this->*row.maxBox},
                    !datasetHas(d, ThresholdCriteria[i].criterion()));
    }
    markAbsence({ChkBox_Glz_Type, Select_Glz_Type}, !d.holds(BuiltInFigure::GlazingType));
    markAbsence({ChkBox_Shading}, !d.holds(BuiltInFigure::Shading));
}

void MainWindow::showQuestion()
{
    // A project opens on its question.
    if (m_briefElevation)
        showBriefOf(std::nullopt);
    // Unlike followQuestion, this sets the controls and ranges without comparing first, and it
    // empties the old list before filtering. If the new question is refused, no results of the
    // previous one are left standing.
    setControls(m_model.question());
    Update_MinMax();
    m_lastRunInputs.reset();
    OptionPass = PassFlags();
    List1->refill({});
    // Runs without a message, as the user has not pressed the button. On success it has already
    // updated the notice and emitted filterRan; after a refusal the two lines below do so for the
    // emptied list, so listeners are told once either way.
    if (listPassingOptions(false))
        return;
    showWhetherListIsStale();
    emit filterRan();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The guard is optional, and without one the window closes straight away. When it returns
    // false the event is ignored, which keeps the window open.
    if (m_closeGuard && !m_closeGuard()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

FilterInputs MainWindow::filterInputs() const
{
    FilterInputs in;
    // Taken as typed, not from the list's index, so runFilter is the one to decide whether the
    // orientation is known.
    in.orientationText = Combo_Orientation->currentText().toStdString();
    for (std::size_t i = 0; i < CriterionRows.size(); ++i) {
        in.thresholds[i].ticked = (this->*CriterionRows[i].check)->isChecked();
        // Read whether or not the row is ticked, so the text of an unticked threshold also counts
        // when two sets of inputs are compared.
        in.thresholds[i].text = (this->*CriterionRows[i].threshold)->text().toStdString();
    }
    in.glazingTypeTicked = ChkBox_Glz_Type->isChecked();
    in.shadingTicked = ChkBox_Shading->isChecked();
    in.glazingIndex = Select_Glz_Type->currentIndex();
    return in;
}

void MainWindow::Button1_Click() { listPassingOptions(true); }

bool MainWindow::listPassingOptions(bool sayWhyRefused)
{
    // One snapshot serves both the filter and m_lastRunInputs, so the stale notice later compares
    // with exactly what produced the list.
    const FilterInputs inputs = filterInputs();
    const FilterResult result = runFilter(dataset(), inputs);
    // Tested before any member is written, so the previous list, its flags and its snapshot still
    // belong together after a refusal. A run that no option passes is not a refusal: it empties
    // the list and returns true.
    if (result.status == FilterStatus::UnknownOrientation) {  // refused, changing nothing
        if (sayWhyRefused)
            checkOrientation(this, inputs.orientationText);
        return false;
    }
    OptionPass = result.OptionPass;
    QList<ResultList::Entry> entries;
    for (int option : OptionPass.passingOptions()) {
        entries.append({QString::fromStdString(resultEntry(option)), option,
                        QString::fromStdString(dataset().optionName(option))});
    }
    List1->refill(entries);
    m_lastRunInputs = inputs;
    showWhetherListIsStale();
    // Emitted after the flags, list and snapshot are all set, because listeners may read any of
    // them, such as listedCount().
    emit filterRan();
    return true;
}

int MainWindow::listedCount() const { return List1->count(); }

void MainWindow::whenFilterRuns(QObject* receiver, std::function<void()> callback)
{
    // The receiver is the connection's context object, so Qt drops the callback when the receiver
    // is destroyed and it cannot run on a dead object.
    connect(this, &MainWindow::filterRan, receiver, std::move(callback));
}

void MainWindow::showSummaryReport()
{
    const int option = List1->selectedOption();
    // 0 stands for no selection, so no option may carry that number.
    if (option == 0) {
        showErrorMessage(this, QStringLiteral("No facade option selected."));
        return;
    }
    // Only the file name is passed. openDocument finds it in the Data folder or, when a document
    // maker is set for the dataset, has it made first.
    openDocument(this, QString::fromStdString(summaryReportName(option)));
}

}  // namespace vitrana
