#include "gui/main/AbsentMark.h"

#include <QAbstractButton>
#include <QVariant>

namespace vitrana {

namespace {

// What a control said before it was first marked, to say again when the
// dataset has its criterion.
constexpr const char* PresentTip = "vitranaPresentTip";
constexpr const char* PresentDescription = "vitranaPresentDescription";

void keepWhatItSays(QWidget* control)
{
    if (control->property(PresentDescription).isValid())
        return;
    control->setProperty(PresentTip, control->toolTip());
    control->setProperty(PresentDescription, control->accessibleDescription());
}

}  // namespace

void markAbsence(std::initializer_list<QWidget*> controls, bool absent)
{
    const QString why = QStringLiteral("not in this dataset");
    for (QWidget* control : controls) {
        keepWhatItSays(control);
        // The other controls follow their tick, which leaves them greyed.
        if (auto* tick = qobject_cast<QAbstractButton*>(control)) {
            if (absent)
                tick->setChecked(false);
            tick->setEnabled(!absent);
        }
        control->setToolTip(absent ? why : control->property(PresentTip).toString());
        control->setAccessibleDescription(absent ? why : control->property(PresentDescription).toString());
    }
}

}  // namespace vitrana
