#pragma once

#include <QWidget>

class QPushButton;

namespace vitrana {

// frmSplash: the program's first window, with the data notices; Enter
// asks for the main window (entered) and closes the splash.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    explicit SplashWindow(QWidget* parent = nullptr);

    QPushButton* Enter = nullptr;

signals:
    // Enter was pressed: the main window is wanted.
    void entered();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void enterProgram();
};

}  // namespace vitrana
