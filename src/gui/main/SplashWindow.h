#pragma once

#include <QWidget>

class QPushButton;

namespace vitrana {

class FacadeDataset;

// frmSplash: the program's first window, with the data notices; Enter
// asks for the main window (entered) and closes the splash.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    // The notices speak of the dataset in use: its options, and the basis
    // of its costs.
    explicit SplashWindow(const FacadeDataset& dataset, QWidget* parent = nullptr);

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
