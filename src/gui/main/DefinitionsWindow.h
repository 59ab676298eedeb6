#pragma once

#include <QWidget>

namespace vitrana {

// Form3: the definitions sheet of the terms used in option names and criteria.
class DefinitionsWindow : public QWidget {
    Q_OBJECT

public:
    explicit DefinitionsWindow(QWidget* parent = nullptr);
};

}  // namespace vitrana
