#pragma once

#include <QImage>

#include <functional>

namespace vitrana::documents {

// Pictures of the real windows along one typical use, rendered off screen at
// twice their size on screen so that their text stays sharp in print. A
// missing picture leaves its figure out of the guide.
struct GuidePictures {
    QImage splash;
    QImage start;
    QImage listed;
    QImage charts;
    QImage costs;
    QImage tradeOffs;
    QImage compare;
    QImage ranking;
    QImage building;
    // Its Whole Life page.
    QImage wholeLife;
    // The Ranking window ranking the building's systems, with a decision.
    QImage buildingRanking;
    QImage options;
    QImage definitions;
    QImage about;
    QImage message;
};

// Takes the guide's pictures when the guide is written.
using GuidePictureSource = std::function<GuidePictures()>;

}  // namespace vitrana::documents
