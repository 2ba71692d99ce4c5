#pragma once

#include <iosfwd>

#include "orven/platform/core/containers.h"
#include "orven/platform/core/status.h"

inline namespace ORVENPP_3_12_0 {

/// An object with a status. Nothing here throws: a constructor that fails records why, and the caller asks `isOk`.
class ORVENObject {
public:
    ORVENObject() = default;
    ORVENObject(const ORVENObject&) = default;
    ORVENObject& operator=(const ORVENObject&) = default;
    virtual ~ORVENObject() = default;

    /// A hook for a host's own diagnostics; writes nothing.
    virtual void print(std::ostream&) const {}

    bool isOk() const { return status_ == orven::status::kOk; }
    bool isNotOk() const { return !isOk(); }
    long getStatus() const { return status_; }
    void setStatus(long status) const { status_ = status; }

private:
    mutable long status_ = orven::status::kOk;
};

}  // namespace ORVENPP_3_12_0
