#pragma once

// What a user reads in the main window and the options list, for tests
// that compare it before and after a change of dataset.
#include "gui/main/MainWindow.h"
#include "gui/main/ResultList.h"

#include "GuiTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>

namespace vitrana::test {

using namespace Qt::StringLiterals;

// Everything a user reads in the main window: caption, the texts of every
// box and label, the glazing types offered and the list.
inline QStringList whatTheMainWindowShows(MainWindow* form)
{
    QStringList shown{form->windowTitle()};
    for (const QLineEdit* box : form->findChildren<QLineEdit*>())
        shown << box->objectName() + u'=' + box->text() + u'|' + box->accessibleName();
    for (const QComboBox* box : form->findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count(); ++i)
            shown << box->objectName() + u'[' + QString::number(i) + u"]="_s + box->itemText(i);
    }
    for (const QLabel* label : form->findChildren<QLabel*>())
        shown << label->objectName() + u'=' + label->text();
    for (int i = 0; i < form->List1->count(); ++i)
        shown << u"List1="_s + form->List1->item(i)->text();
    return shown;
}

inline QStringList glazingTypes(MainWindow* form)
{
    QStringList types;
    for (int i = 0; i < form->Select_Glz_Type->count(); ++i)
        types << form->Select_Glz_Type->itemText(i);
    return types;
}

inline QStringList optionsListed(MainWindow* form)
{
    QStringList entries;
    for (int i = 0; i < form->List1->count(); ++i)
        entries << form->List1->item(i)->text();
    return entries;
}

// The labels of the options list window, top to bottom.
inline QStringList optionsWindowLabels()
{
    QWidget* window = visibleWindow(u"Options"_s);
    if (!window)
        return {u"no options window"_s};
    QList<QLabel*> labels = window->findChildren<QLabel*>();
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    return texts;
}

}  // namespace vitrana::test
