#pragma once

#include <array>
#include <streambuf>
#include <system_error>

namespace vitrana::cli {

// A stream buffer that writes to a file descriptor and remembers why the
// first write failed, so that the program can name the cause. After a
// failure it takes nothing more.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor);
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // The error of the first failed write; empty while all went well.
    std::error_code error() const { return m_error; }

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool writeAll(const char* data, std::size_t size);

    int m_descriptor;
    std::error_code m_error;
    std::array<char, 65536> m_buffer{};
};

}  // namespace vitrana::cli
