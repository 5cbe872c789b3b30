#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mppi {

class MPCInterface;

/// A named end of a modulation route.
class ModBase {
public:
    ModBase();
    virtual ~ModBase() = default;

    const std::string& get_name() const { return name_; }
    void set_name(std::string_view name) { name_ = name; }
    /// Unique in the process, and never 0.
    std::uint32_t get_id() const { return id_; }

private:
    std::string name_;
    std::uint32_t id_;
};

/// Where a modulation comes from.
class ModSourceInterface {
public:
    virtual ~ModSourceInterface() = default;

    /// From 0 to 1.
    virtual float get_value() const = 0;
    /// The sample of the block that the value belongs to, or -1 for all of them.
    virtual int get_sample_index() const = 0;
};

/// Where a modulation goes. It belongs to the one thread that drives the modulation.
class ModDest : public ModBase {
public:
    void set_owner(MPCInterface* owner) { owner_ = owner; }

    /// Null for none; not owned. The owner recomputes its modulation.
    void set_source(const ModSourceInterface* source);
    const ModSourceInterface* get_source() const { return source_; }

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }

private:
    const ModSourceInterface* source_ = nullptr;
    MPCInterface* owner_ = nullptr;
    bool enabled_ = true;
};

/// Something that can be modulated.
class ModDestContainerInterface {
public:
    virtual ~ModDestContainerInterface() = default;

    virtual int get_nbr_mod_dests() const = 0;
    virtual const ModDest& get_mod_dest(int index) const = 0;
    virtual ModDest& use_mod_dest(int index) = 0;
    /// Reads the sources again.
    virtual void update_mod() = 0;
    /// Takes the modulation away until the next update_mod().
    virtual void clear_mod() = 0;
};

/// Something that is modulated through a response curve, by an amount.
class MPCInterface : public ModDestContainerInterface {
public:
    virtual void set_curve(int curve) = 0;
    virtual void set_amount(float amount) = 0;
    virtual int get_nbr_curves() const = 0;
};

} // namespace mppi
