#pragma once

class VeltraneGui;

/// A piece of the editor, which it reaches through its owner.
class GuiPart {
public:
    GuiPart() = default;
    GuiPart(const GuiPart&) = delete;
    GuiPart& operator=(const GuiPart&) = delete;
    virtual ~GuiPart() = default;

    void set_owner(VeltraneGui& owner) { owner_ = &owner; }
    VeltraneGui& get_owner() const { return *owner_; }

private:
    VeltraneGui* owner_ = nullptr;
};
