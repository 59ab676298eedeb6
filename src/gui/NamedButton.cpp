/*
 * Builds a push button without a parent, so the caller, or the layout it joins, must own it.
 */
#include "gui/NamedButton.h"

#include <QPushButton>

namespace vitrana {

QPushButton* namedButton(const QString& objectName, const QString& caption, const QString& accessibleName)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(objectName);
    button->setAccessibleName(accessibleName);
    return button;
}

}  // namespace vitrana
