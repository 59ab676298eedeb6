#pragma once

#include <QWidget>

class QLineEdit;

namespace vitrana {

// A warning mark beside a threshold box, shown while the box's text is not
// a plain number: a triangle with "!", so it reads without colour. The box's
// tooltip and accessible description then say how the text is read ("Read
// as 96", "No number: read as 0"); a plain number shows no mark and leaves
// the description to `description` alone. To a screen reader the mark names
// its box by `subject` ("Peak cooling threshold: read as 96").
class ThresholdMark : public QWidget {
    Q_OBJECT

public:
    ThresholdMark(QLineEdit* box, const QString& subject, const QString& description, const QRect& geometry);

    // What the mark says of the box's text now; empty while it is hidden.
    QString note() const { return m_note; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(const QString& text);

    QLineEdit* m_box;
    QString m_subject;
    QString m_description;
    QString m_note;
};

}  // namespace vitrana
