/*
 * Gives the three exception types their out-of-line destructors and fixed what() texts; these are
 * string literals, so what() allocates nothing and its pointer outlives the exception object.
 */
#include "Helper_Exceptions.h"

namespace Helper {

CExceptionIOFailure::~CExceptionIOFailure() = default;

const char* CExceptionIOFailure::what() const noexcept
{
    return "Failure during IO process detected";
}

CExceptionInvalidParameter::~CExceptionInvalidParameter() = default;

const char* CExceptionInvalidParameter::what() const noexcept
{
    return "Invalid parameter detected";
}

CExceptionInvalidImageMetric::~CExceptionInvalidImageMetric() = default;

const char* CExceptionInvalidImageMetric::what() const noexcept
{
    return "Invalid image metric detected";
}

} // namespace Helper
