/*
 * Builds the list of analysis windows from the .def file, whose entries expand to an id, a text
 * and the showFollowing instance for their window class.
 */
#include "analysis/module/AnalysisWindows.h"

#include "analysis-window-includes.h"
#include "analysis/module/FollowingWindow.h"

namespace vitrana {

std::span<const AnalysisWindowEntry> analysisWindowTable()
{
#define VITRANA_ANALYSIS_WINDOW(id, text, Window, header)                                                              \
    AnalysisWindowEntry{{QStringLiteral(#id), QStringLiteral(text)}, &showFollowing<Window>},
    static const AnalysisWindowEntry table[] = {
#include "analysis/module/AnalysisWindows.def"
    };
#undef VITRANA_ANALYSIS_WINDOW
    // The table is static, so the span outlives the call.
    return table;
}

}  // namespace vitrana
