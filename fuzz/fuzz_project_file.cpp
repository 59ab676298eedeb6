// The project reader on any bytes: it either gives a project and no error,
// or an error that names the file and a place in it. A project read is
// written and read back to the same project, and written again to the
// same bytes, so that nothing a file holds is lost or changed by saving.
#include "core/project/ProjectFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vitrana::ProjectReading read = vitrana::readProjectText(text, "fuzz.vitrana");
    if (read.project.has_value() == !read.error.empty())
        std::abort();
    if (!read.project) {
        if (!read.error.starts_with("fuzz.vitrana: line "))
            std::abort();
        return 0;
    }
    const std::string saved = vitrana::projectText(*read.project);
    const vitrana::ProjectReading again = vitrana::readProjectText(saved, "fuzz.vitrana");
    if (!again.project || !(*again.project == *read.project))
        std::abort();
    if (vitrana::projectText(*again.project) != saved)
        std::abort();
    return 0;
}
