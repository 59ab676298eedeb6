#pragma once

#include <QWidget>

namespace vitrana {

// Options: the 37 façade options by number and name, white on dark blue.
class OptionsWindow : public QWidget {
    Q_OBJECT

public:
    explicit OptionsWindow(QWidget* parent = nullptr);
};

}  // namespace vitrana
