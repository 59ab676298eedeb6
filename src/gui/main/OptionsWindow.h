#pragma once

#include "core/dataset/FacadeDataset.h"

#include <QWidget>

namespace vitrana {

// Options: the dataset's façade options by number and name, white on dark blue.
class OptionsWindow : public QWidget {
    Q_OBJECT

public:
    // Lists the options of the dataset by number and name.
    explicit OptionsWindow(const FacadeDataset& dataset, QWidget* parent = nullptr);
};

}  // namespace vitrana
