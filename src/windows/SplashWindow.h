#pragma once

#include <QWidget>

class QPushButton;

namespace vitrana {

// frmSplash: the program's first window, with the data notices; Enter
// opens the main window and closes the splash.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);

    QPushButton* Enter = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void enterProgram();
};

}  // namespace vitrana
