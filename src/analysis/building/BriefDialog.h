#pragma once

#include "core/selection/BuildingInputs.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vitrana {

// The brief of one elevation: "Same as the main window", or its own ticks
// and thresholds, glazing type, shading and bounds on any criterion of the
// dataset. OK hands the brief over (none for the main window's question)
// once every bound's value reads as a number; what does not is said in
// place and the dialog stays.
class BriefDialog : public QDialog {
    Q_OBJECT

public:
    // `start` is the elevation's brief, or the question's when `same`.
    BriefDialog(const FacadeDataset& dataset, const QString& elevation, const ElevationBrief& start, bool same,
                QWidget* parent = nullptr);

signals:
    void briefChosen(const std::optional<vitrana::ElevationBrief>& brief);

private:
    // Tests find the controls by their object names.
    QCheckBox* m_same = nullptr;
    std::array<QCheckBox*, ThresholdCount> ticks{};
    std::array<QLineEdit*, ThresholdCount> thresholds{};
    QCheckBox* m_glazingTicked = nullptr;
    QComboBox* m_glazingType = nullptr;
    QCheckBox* m_shading = nullptr;
    QTableWidget* m_bounds = nullptr;
    QPushButton* m_addBound = nullptr;
    QPushButton* m_removeBound = nullptr;
    QLabel* m_problems = nullptr;

    QWidget* buildCriteria(const ElevationBrief& start);
    QWidget* buildBounds(const ElevationBrief& start);
    void addBoundRow(const BriefBound& bound);
    void enableOwnBrief();
    void accept() override;

    const FacadeDataset& m_dataset;
    std::vector<Criterion> m_criteria;
};

}  // namespace vitrana
