// The selective painter's own failures: its stores are not ready.
#pragma once

#include <exception>

class CSePa_ExceptionMasksNotAvailable : public std::exception
{
public:
    const char* what() const noexcept override { return "Masks are not available"; }
};

class CSePa_ExceptionImagesNotAvailable : public std::exception
{
public:
    const char* what() const noexcept override { return "Images are not available"; }
};
