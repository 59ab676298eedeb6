#pragma once

#include <QPointer>
#include <QWidget>

namespace vitrana {

// A two-pixel ring in the palette's highlight colour around the control of
// its window that has the keyboard focus. It lies just outside the control,
// so it hides nothing of it, and lets every mouse event through.
class FocusRing : public QWidget {
    Q_OBJECT

public:
    enum class Rings {
        // The child of the area that holds the focus: a fixed window's
        // controls, placed directly on it.
        ChildOfArea,
        // The control that holds the focus, wherever it lies in the area:
        // a window laid out in rows and panes. A drop-down box or a spin
        // box is ringed as a whole.
        FocusedControl,
    };

    // Watches the focus among the children of `area` (a window, or a main
    // window's client area) and draws on top of them, as a child of the
    // window: a picture of the client area (a printout) leaves it out.
    explicit FocusRing(QWidget* area, Rings rings = Rings::ChildOfArea);

    static constexpr int Width = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    QWidget* ringed(QWidget* focused) const;
    void placeAround(QWidget* target);

    QWidget* m_area;
    Rings m_rings;
    QPointer<QWidget> m_target;
};

}  // namespace vitrana
