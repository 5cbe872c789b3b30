#pragma once

#include "framework/params/normalized_param_interface.h"

#include <span>
#include <string>
#include <string_view>

namespace mppi {

/// A parameter that is named after something else: its own prefix and suffix around a given name.
class ParamNamed : public virtual NormalizedParamInterface {
public:
    /// set_name(), then init().
    virtual void init_named(double default_nat, int group, std::string_view name);
    void set_name(std::string_view name) { name_ = name; }

    void get_name(std::span<char> text) const override;

    virtual std::string_view get_prefix() const = 0;
    virtual std::string_view get_suffix() const = 0;

private:
    std::string name_;
};

} // namespace mppi
