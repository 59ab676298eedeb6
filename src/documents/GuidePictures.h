#pragma once

#include <QImage>

namespace vitrana::documents {

// Pictures of the real windows along one typical use, rendered off screen at
// twice their size on screen so that their text stays sharp in print.
struct GuidePictures {
    QImage splash;
    QImage start;
    QImage listed;
    QImage charts;
    QImage costs;
    QImage tradeOffs;
    QImage options;
    QImage definitions;
    QImage about;
    QImage message;
};

// Needs a QApplication; closes every window it opened.
GuidePictures takeGuidePictures();

}  // namespace vitrana::documents
