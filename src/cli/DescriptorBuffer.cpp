/*
 * Collects output in a fixed array and writes it to the descriptor when the array is full or the
 * stream is flushed. The first failure is kept and stops all later writing. Destruction does not
 * flush, so the owner must flush before error() tells the whole story.
 */
#include "cli/DescriptorBuffer.h"

#include <cerrno>
#include <unistd.h>

namespace vitrana::cli {

DescriptorBuffer::DescriptorBuffer(int descriptor) : m_descriptor(descriptor)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

bool DescriptorBuffer::writeAll(const char* data, std::size_t size)
{
    while (size > 0 && !m_error) {
        const ssize_t written = ::write(m_descriptor, data, size);
        // An interrupted write took nothing, so the same bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that takes nothing without an error would loop for ever.
            m_error = std::error_code(written < 0 ? errno : EIO, std::generic_category());
            break;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return !m_error;
}

int DescriptorBuffer::sync()
{
    const bool written = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // Empties the array after a failure too, dropping what it held.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return written ? 0 : -1;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type ch)
{
    if (sync() != 0)
        return traits_type::eof();
    // The array has room again after sync(), so sputc() stores the character without coming back
    // here.
    if (!traits_type::eq_int_type(ch, traits_type::eof()))
        sputc(traits_type::to_char_type(ch));
    return traits_type::not_eof(ch);
}

}  // namespace vitrana::cli
