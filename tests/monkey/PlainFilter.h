#pragma once

#include <QStringList>

#include <optional>

namespace vitrana {

class MainWindow;

// The entries "Show Façade Options" should list for what the main window's
// controls hold now, worked out from the compiled-in figures with none of
// the filter's code; nothing when the run must be refused (a peak criterion
// ticked with no orientation named).
std::optional<QStringList> plainlyPassing(const MainWindow& form);

}  // namespace vitrana
