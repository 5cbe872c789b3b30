#pragma once

#include "gui_toolkit/core/geometry.h"

namespace pengui {

class BoundingBoxDefaultChecker;

/// A hit test of any shape, in place of its owner's rectangle.
class BoundingBoxCustomChecker {
public:
    virtual ~BoundingBoxCustomChecker() = default;

    /// `point` is in the coordinates of the owner's box.
    virtual bool is_inside(Point point) const = 0;

    void set_owner(BoundingBoxDefaultChecker* owner) { owner_ = owner; }
    BoundingBoxDefaultChecker* get_owner() const { return owner_; }

private:
    BoundingBoxDefaultChecker* owner_ = nullptr;
};

/// The hit-test box of a control or a picture, in its own coordinates.
class BoundingBoxDefaultChecker {
public:
    BoundingBoxDefaultChecker() = default;
    explicit BoundingBoxDefaultChecker(Point size) : box_(Rect::at({}, size)) {}
    explicit BoundingBoxDefaultChecker(const Rect& box) : box_(box) {}
    BoundingBoxDefaultChecker(const BoundingBoxDefaultChecker&) = default;
    BoundingBoxDefaultChecker& operator=(const BoundingBoxDefaultChecker&) = default;
    virtual ~BoundingBoxDefaultChecker() = default;

    virtual bool is_inside(Point point) const {
        return custom_checker_ != nullptr ? custom_checker_->is_inside(point) : box_.contains(point);
    }

    void set_box(const Rect& box) { box_ = box; }
    void set_box(int x0, int y0, int x1, int y1) { box_ = {x0, y0, x1, y1}; }
    const Rect& get_box() const { return box_; }
    bool has_box() const { return box_ != unset_rect; }

    /// The checker, which is not owned, answers the hit test alone; null brings the box back.
    void set_custom_checker(BoundingBoxCustomChecker* checker) {
        custom_checker_ = checker;
        if (checker != nullptr) {
            checker->set_owner(this);
        }
    }

private:
    Rect box_ = unset_rect;
    BoundingBoxCustomChecker* custom_checker_ = nullptr;
};

} // namespace pengui
