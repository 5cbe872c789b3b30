#pragma once

#include "editor/product/gui_section.h"

/// The look of the three boxes that show the active parameter. The boxes belong to its manager.
class GuiEdit : public GuiSection {
public:
    void style_entry_box(pengui::TextBox& box) const;
    void style_unit_box(pengui::TextBox& box) const;
    /// `index` is the DSP's.
    void style_title_box(pengui::TextBox& box, int index) const;
};
