#pragma once

#include <QWidget>

namespace vitrana {

// A two-pixel ring in the palette's highlight colour around the control of
// its window that has the keyboard focus. It lies just outside the control,
// so it hides nothing of it, and lets every mouse event through.
class FocusRing : public QWidget {
    Q_OBJECT

public:
    // Watches the focus among the children of `area` (a window, or a main
    // window's client area) and draws on top of them, as a child of the
    // window: a picture of the client area (a printout) leaves it out.
    explicit FocusRing(QWidget* area);

    static constexpr int Width = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focused);

    QWidget* m_area;
};

}  // namespace vitrana
