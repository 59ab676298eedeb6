#include "gui/Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include <limits>

namespace vitrana::look {

QWidget* addWhiteClientArea(QMainWindow* window, const QString& name)
{
    auto* client = new QWidget(window);
    client->setObjectName(name);
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    window->setCentralWidget(client);
    return client;
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);  // a label paints no ground: it is transparent on its parent
    return label;
}

QLineEdit* addTextBox(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setMaxLength(std::numeric_limits<int>::max());  // the boxes take text of any length
    // The boxes were drawn for a one-pixel gap inside the frame; QLineEdit
    // keeps two, which would scroll the first digit of "104.2" out of view.
    box->setTextMargins(-1, 0, -1, 0);
    return box;
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);  // its face is the window palette's ButtonFace
    button->setAutoDefault(false);
    return button;
}

}  // namespace vitrana::look
