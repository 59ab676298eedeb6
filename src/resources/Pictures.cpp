#include "Pictures.h"

namespace vitrana::pictures {

QIcon applicationIcon() { return QIcon(QStringLiteral(":/pictures/icon-32.png")); }

}  // namespace vitrana::pictures
