#pragma once

class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QRect;
class QString;
class QWidget;

// The few kinds of control every fixed window places by twips, each named
// for tests and screen readers by its object name.
namespace vitrana::look {

// Gives a main window its client area: a white central widget.
QWidget* addWhiteClientArea(QMainWindow* window, const QString& name);

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
QLineEdit* addTextBox(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);
QPushButton* addButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);

}  // namespace vitrana::look
