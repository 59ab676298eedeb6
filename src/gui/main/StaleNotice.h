#pragma once

#include <QLabel>

namespace vitrana {

// Says, beside the list of options, that the list describes the last run
// of the filter and not the inputs as they stand: shown while they differ,
// told to screen readers as it appears, and added to the list's
// description for as long as it is shown.
class StaleNotice : public QLabel {
    Q_OBJECT

public:
    StaleNotice(QWidget* list, const QRect& geometry);

    void setStale(bool stale);
    bool isStale() const { return m_stale; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_list;
    QString m_listDescription;
    bool m_stale = false;
};

}  // namespace vitrana
