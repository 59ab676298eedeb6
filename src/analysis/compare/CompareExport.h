#pragma once

#include <Qt>

namespace vitrana::compare {

// What the CSV export writes of a cell of the Compare window's table,
// where it differs from the cell's text.
inline constexpr int ExportRole = Qt::UserRole;

// Around the title lines of an exported page.
inline constexpr int TitleMargin = 8;

}  // namespace vitrana::compare
