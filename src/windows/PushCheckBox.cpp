#include "PushCheckBox.h"

#include "Pictures.h"

namespace vitrana {

PushCheckBox::PushCheckBox(QWidget* parent, const QString& name, const QRect& geometry) : QCheckBox(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setStyleSheet(QStringLiteral("QCheckBox { background: white; border: 1px solid #808080; spacing: 0; }"
                                 "QCheckBox::indicator { width: 16px; height: 16px; }"
                                 "QCheckBox::indicator:unchecked { image: url(%1); }"
                                 "QCheckBox::indicator:checked { image: url(%2); }")
                      .arg(pictures::Cross, pictures::Tick));
}

}  // namespace vitrana
