#include "Pictures.h"

namespace vitrana::pictures {

QIcon applicationIcon() { return QIcon(QStringLiteral(":/pictures/icon.svg")); }

}  // namespace vitrana::pictures
