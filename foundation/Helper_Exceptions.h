// The application side's own exceptions. They are thrown only for buffer input
// and output, impossible parameters and invalid image views; callers catch
// them as std::exception and show the what() text.
#pragma once

#include <exception>

namespace Helper {

// Writing or reading a batch of buffers failed, or the batch was empty or
// inconsistent.
class CExceptionIOFailure : public std::exception
{
public:
    ~CExceptionIOFailure() override;
    const char* what() const noexcept override;
};

// A size, index or other argument that cannot be honoured.
class CExceptionInvalidParameter : public std::exception
{
public:
    ~CExceptionInvalidParameter() override;
    const char* what() const noexcept override;
};

// An image view that is invalid or does not match its partner.
class CExceptionInvalidImageMetric : public std::exception
{
public:
    ~CExceptionInvalidImageMetric() override;
    const char* what() const noexcept override;
};

} // namespace Helper
